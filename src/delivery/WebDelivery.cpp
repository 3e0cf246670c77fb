#include "delivery/WebDelivery.h"

#include "web/WebPage.h"

QString WebPageFilter() {
    return QStringLiteral("Web page (*.html)");
}

void SaveWebPage(const QString& builtFile, const QString& target) {
    ConvertSurpriseToWebPage(builtFile, target);
}

QString MailWebPage(const QString& builtFile) {
    const QString page = WebPagePath(builtFile);
    ConvertSurpriseToWebPage(builtFile, page);
    return page;
}
