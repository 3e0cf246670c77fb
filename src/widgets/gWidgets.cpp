#include "widgets/gWidgets.h"

#include "Artwork.h"

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>

QColor DesignColour(quint32 value) {
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

QColor StripColour() {
    return QColor(0, 95, 140);
}

QColor StripTextColour() {
    return QColor(249, 253, 255);
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QWidget* Strip(QWidget* parent, const QRect& geometry, const QColor& colour) {
    auto* strip = new QWidget(parent);
    strip->setGeometry(geometry);
    FillBackground(strip, colour);
    return strip;
}

QWidget* Strip(QWidget* parent, int height, const QColor& colour) {
    auto* strip = new QWidget(parent);
    strip->setFixedHeight(height);
    FillBackground(strip, colour);
    return strip;
}

QLabel* StripTitle(QWidget* parent, const QString& text, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    SetTextColour(label, colour);
    label->adjustSize();
    return label;
}

QLabel* StripTitle(QWidget* parent, const QString& text, const QPoint& at, const QColor& colour) {
    QLabel* label = StripTitle(parent, text, colour);
    label->move(at);
    return label;
}

QIcon ButtonImages(const QString& name) {
    QIcon icon;
    const QPixmap normal = ArtworkPixmap(name);
    const QPixmap disabled = ArtworkPixmap(name + QStringLiteral("-disabled"));
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

QIcon SideBySideImages(const QPixmap& pair) {
    QIcon icon;
    if (pair.isNull())
        return icon;
    const int half = pair.width() / 2;
    icon.addPixmap(pair.copy(0, 0, half, pair.height()), QIcon::Normal);
    icon.addPixmap(pair.copy(half, 0, pair.width() - half, pair.height()), QIcon::Disabled);
    return icon;
}

QToolButton* FlatButton(QWidget* parent, const QSize& iconSize) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(iconSize);
    return button;
}

QToolButton* FlatButton(QWidget* parent, QAction* action, const QString& image,
                        const QSize& iconSize) {
    action->setIcon(ButtonImages(image));
    QToolButton* button = FlatButton(parent, iconSize);
    button->setDefaultAction(action);
    return button;
}

QString WithoutAccessKey(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain.append(text.at(i));
    }
    return plain;
}

QStringList DroppedLocalFiles(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}
