/*
 * Shows a count in a small dialog of fixed size, placed by pixel positions without a layout.
 * showCount() sets the message, which settles the width, and then runs the dialog; showEvent()
 * centres the label and button in that final width before they appear.
 */
#include "tools/WordCounter.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace {
constexpr int kClientWidth = 247;
constexpr int kClientHeight = 84;
constexpr int kButtonWidth = 75;
} // namespace

TWordCntDlg::TWordCntDlg(QWidget *window) : QDialog(window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Word Count"));
    if (window) {
        QFont font = this->font();
        font.setFamily(window->font().family());
        setFont(font);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(52, 17);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(86, 56, kButtonWidth, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(kClientWidth, kClientHeight);
}

void TWordCntDlg::setMessage(const QString &message)
{
    Label1->setText(message);
    Label1->adjustSize();
    int width = this->width();
    // A 300-pixel label makes the box 412 wide. A label of 143 or less keeps the present width,
    // 247 at first, so a short message after a long one does not shrink the box.
    if (Label1->width() > 143)
        width = Label1->width() + 112;
    width = std::max(width, 207);
    setFixedSize(width, kClientHeight);
}

void TWordCntDlg::showCount(QWidget *window, const QString &caption, const QString &message)
{
    TWordCntDlg dialog(window);
    dialog.setWindowTitle(caption);
    dialog.setMessage(message);
    dialog.exec();
}

void TWordCntDlg::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TWordCntDlg::FormShow()
{
    // Halves round away from zero: in a box 247 wide, a 100-pixel label goes to 73.5, so 74, and
    // the button to 86 - 2 = 84.
    Label1->move(int(std::lround((width() - Label1->width()) / 2.0)), Label1->y());
    Button1->move(int(std::lround((width() - kButtonWidth) / 2.0)) - 2, Button1->y());
}
