#pragma once

#include "tools/ColorTranslation.h"

#include <QPoint>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TColorSwatch;

/**
 * The colour translator: a stay-on-top tool window that converts one colour between an RGB
 * triplet, six hexadecimal digits and a colour name, shows its nearest web-safe colour and copies
 * any notation to the clipboard. It never touches the document. The conversions are
 * translateColor() and the box rules of ColorTranslation.h; this window only moves texts.
 */
class TColTrans : public QWidget
{
    Q_OBJECT

public:
    /** mainWindow: the window it opens over the first time and whose font face it takes; not its owner. */
    explicit TColTrans(QWidget *mainWindow);
    ~TColTrans() override;

    /** The one open translator, or null. */
    static TColTrans *instance();
    /** The position the next translator opens at; x -1 until one has been closed. */
    static QPoint &rememberedPosition();

    /** The boxes' texts and swatches as the window shows them. */
    ColorBoxes boxes() const;
    ColorMode mode() const;
    bool rolledUp() const { return m_rolled; }

public slots:
    void TranslateClick();
    void ResetClick();
    void ColorClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *boxEdit(const char *name, int maxLength);
    QToolButton *copyButton(const char *name);
    void showBoxes(const ColorBoxes &boxes);
    void setComboText(const QString &name);
    void copy(const QString &text);
    void roll(bool up);
    void placeOver(QWidget *mainWindow);

    QRadioButton *rbRGB = nullptr;
    QRadioButton *rbHex = nullptr;
    QRadioButton *rbName = nullptr;
    QLineEdit *c1 = nullptr;
    QLineEdit *c2 = nullptr;
    QLineEdit *c3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *Combo = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QToolButton *m_copyRgb = nullptr;
    QToolButton *m_copyHex = nullptr;
    QToolButton *m_copyName = nullptr;
    QToolButton *m_copyWebSafeRgb = nullptr;
    QToolButton *m_copyWebSafeHex = nullptr;
    TColorSwatch *Shape1 = nullptr;
    TColorSwatch *Shape2 = nullptr;
    QLabel *m_webSafeMark = nullptr;
    QCheckBox *cbAuto = nullptr;
    QWidget *m_body = nullptr;
    bool m_rolled = false;
};
