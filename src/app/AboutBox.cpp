/*
 * Builds the whole dialog in its constructor, stacking icon, product name, version line, links and
 * OK button from top to bottom in one layout; the dialog owns every widget, so nothing needs
 * deleting by hand.
 */
#include "app/AboutBox.h"

#include "app/AppIcon.h"
#include "app/Version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Quillo"));
    setWindowIcon(quilloIcon());
    auto *layout = new QVBoxLayout(this);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(quilloIcon().pixmap(64, 64));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto *product = new QLabel(QStringLiteral("<b>Vantor Quillo</b>"), this);
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    product->setFont(big);
    layout->addWidget(product);
    layout->addWidget(new QLabel(QStringLiteral("Version %1, February 2007").arg(QLatin1String(kQuilloVersion)), this));
    // The web address fills %1 twice, as target and as visible text; mid(7) drops the seven
    // characters of "mailto:" so the mail link shows only the bare address.
    auto *links = new QLabel(QStringLiteral("<a href=\"%1\">%1</a><br><a href=\"%2\">%3</a>")
                                 .arg(QLatin1String(VantorLinks::kWebsite), QLatin1String(VantorLinks::kMail),
                                      QLatin1String(VantorLinks::kMail).mid(7)),
                             this);
    // Without this a click would only emit linkActivated, which nothing here is connected to.
    links->setOpenExternalLinks(true);
    links->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(links);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
