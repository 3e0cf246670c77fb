#include "delivery/WebDelivery.h"

#include "web/WebPage.h"

#include <QCoreApplication>

namespace {

// The translations of this file's texts are filed under this name.
struct WebDeliveryTexts {
    Q_DECLARE_TR_FUNCTIONS(WebDeliveryTexts)
};

} // namespace

QString WebPageFilter() {
    return WebDeliveryTexts::tr("Web page (*.html)");
}

void SaveWebPage(const QString& builtFile, const QString& target) {
    ConvertSurpriseToWebPage(builtFile, target);
}

QString MailWebPage(const QString& builtFile) {
    const QString page = WebPagePath(builtFile);
    ConvertSurpriseToWebPage(builtFile, page);
    return page;
}
