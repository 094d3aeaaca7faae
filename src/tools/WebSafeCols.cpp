/*
 * Runs the colour translator window: the box texts are gathered into a ColorBoxes,
 * translateColor() converts them from the notation the radio buttons select, and the result goes
 * back to the boxes and swatches. Focus drives the mode, since the event filter checks the radio
 * button of the box that gains it and tidies a box that loses it. A pick from the colour dialog
 * takes the same path as typed RGB numbers. All controls sit in one body widget, which is hidden
 * when the window rolls up. The last position is kept outside the window, because closing deletes
 * it.
 */
#include "tools/WebSafeCols.h"

#include "help/HelpWindow.h"
#include "app/Settings.h"
#include "controls/ThemeIcon.h"
#include "text/zkWinUtils.h"
#include "platform/PromptService.h"
#include "tools/ColorSwatch.h"
#include "tools/NamedColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <algorithm>

namespace {

constexpr int kClientWidth = 296;
constexpr int kClientHeight = 324;

// Clears itself when the window is destroyed, which closing brings about through WA_DeleteOnClose,
// so instance() then gives null and not a dangling pointer.
QPointer<TColTrans> g_translator;

constexpr int kHexDigits = 6;

/**
 * Keeps the hexadecimal box at six characters in capitals however the text arrives, typed or
 * pasted, and drops the "#" of a pasted "#RRGGBB" (what the pixel picker copies).
 */
class HexBoxValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override
    {
        if (input.startsWith(QLatin1Char('#'))) {
            input.remove(0, 1);
            // Taking out the first character shifts the rest left, so the cursor at 7 after
            // pasting "#FF8000" moves to 6. The floor keeps a cursor at 0 from going negative.
            position = std::max(0, position - 1);
        }
        input = input.toUpper();
        // Only the length is judged, so a letter beyond F passes here. Invalid makes the line edit
        // refuse the change, which holds the text to six characters although the box's own maximum
        // is seven.
        return input.size() <= kHexDigits ? Acceptable : Invalid;
    }
};

// Takes the main Return key and the keypad's Enter alike. The type is tested first because the
// cast holds only for key events.
bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TColTrans *TColTrans::instance()
{
    return g_translator;
}

// Gives out the static itself, so closeEvent() can write to it and placeOver() of the next window
// reads what was written.
QPoint &TColTrans::rememberedPosition()
{
    static QPoint position(-1, -1);
    return position;
}

TColTrans::TColTrans(QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    g_translator = this;
    setObjectName(QStringLiteral("ColTrans"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Color Translator"));
    // Only the family is taken over; the size and weight stay this window's own.
    if (mainWindow) {
        QFont face = font();
        face.setFamily(mainWindow->font().family());
        setFont(face);
    }

    m_body = new QWidget(this);
    rbRGB = new QRadioButton(QStringLiteral("&RGB value:"), m_body);
    rbRGB->setObjectName(QStringLiteral("rbRGB"));
    rbHex = new QRadioButton(QStringLiteral("&Hex value:"), m_body);
    rbHex->setObjectName(QStringLiteral("rbHex"));
    rbName = new QRadioButton(QStringLiteral("&Color &name:"), m_body);
    rbName->setObjectName(QStringLiteral("rbName"));
    // The caption underlines C and n; C is the key of "&Color...", so this button takes n.
    rbName->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    rbName->setChecked(true);
    c1 = boxEdit("c1", 3);
    c2 = boxEdit("c2", 3);
    c3 = boxEdit("c3", 3);
    Edit1 = boxEdit("Edit1", kHexDigits);
    Edit1->setMaxLength(kHexDigits + 1); // room for the "#" the validator drops
    Edit1->setValidator(new HexBoxValidator(Edit1));
    Combo = new QComboBox(m_body);
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->setEditable(true);
    // Keeps Enter from adding a typed name to the list, whose order must stay that of the table
    // because setComboText() uses a table index as an item index.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    Combo->setMaxVisibleItems(16);
    for (const NamedColor &entry : namedColors())
        Combo->addItem(QLatin1String(entry.name));
    Combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    Combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // Adding items to an empty combo box selects the first one, so the selection and the text are
    // cleared to open the box blank.
    Combo->setCurrentIndex(-1);
    Combo->setEditText(QString());
    Edit2 = boxEdit("Edit2", 11);
    Edit2->setReadOnly(true);
    Edit3 = boxEdit("Edit3", 6);
    Edit3->setReadOnly(true);
    m_copyRgb = copyButton("butCopyRGB");
    m_copyHex = copyButton("butCopyHex");
    m_copyName = copyButton("butCopyName");
    m_copyWebSafeRgb = copyButton("butCopyWebSafeRGB");
    m_copyWebSafeHex = copyButton("butCopyWebSafeHex");
    auto *translate = new QPushButton(QStringLiteral("&Translate"), m_body);
    translate->setObjectName(QStringLiteral("butTranslate"));

    auto *left = new QGridLayout;
    left->setColumnStretch(0, 1);
    left->setColumnStretch(1, 1);
    left->setColumnStretch(2, 1);
    left->addWidget(rbRGB, 0, 0, 1, 4);
    left->addWidget(c1, 1, 0);
    left->addWidget(c2, 1, 1);
    left->addWidget(c3, 1, 2);
    left->addWidget(m_copyRgb, 1, 3);
    left->addWidget(rbHex, 2, 0, 1, 4);
    left->addWidget(Edit1, 3, 0, 1, 3);
    left->addWidget(m_copyHex, 3, 3);
    left->addWidget(rbName, 4, 0, 1, 4);
    left->addWidget(Combo, 5, 0, 1, 3);
    left->addWidget(m_copyName, 5, 3);
    left->addWidget(translate, 6, 0, 1, 3);
    left->setRowMinimumHeight(7, 6);
    left->addWidget(new QLabel(QStringLiteral("Nearest web-safe:"), m_body), 8, 0, 1, 4);
    left->addWidget(Edit2, 9, 0, 1, 3);
    left->addWidget(m_copyWebSafeRgb, 9, 3);
    left->addWidget(Edit3, 10, 0, 1, 3);
    left->addWidget(m_copyWebSafeHex, 10, 3);
    left->setRowStretch(11, 1);

    auto *bevel = new QFrame(m_body);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);

    auto *colorButton = new QPushButton(QStringLiteral("&Color..."), m_body);
    colorButton->setObjectName(QStringLiteral("butColor"));
    colorButton->setToolTip(QStringLiteral("Choose color"));
    // Three text lines high, so the swatches grow with the font but never go under 48 pixels: a
    // line of 20 pixels gives 60, one of 14 still gives 48.
    const int swatchSide = std::max(48, fontMetrics().height() * 3);
    Shape1 = new TColorSwatch(m_body);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2 = new TColorSwatch(m_body);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    for (TColorSwatch *swatch : {Shape1, Shape2}) {
        swatch->setToolTip(QStringLiteral("Color Swatch"));
        swatch->setFixedSize(swatchSide, swatchSide);
    }
    m_webSafeMark = new QLabel(m_body);
    m_webSafeMark->setObjectName(QStringLiteral("imgWebSafe"));
    m_webSafeMark->setToolTip(QStringLiteral("Original color is web-safe"));
    m_webSafeMark->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_webSafeMark->setPixmap(themeIcon("emblem-ok", QStyle::SP_DialogApplyButton).pixmap(16, 16));
    m_webSafeMark->hide();
    cbAuto = new QCheckBox(QStringLiteral("&Auto-roll"), m_body);
    cbAuto->setObjectName(QStringLiteral("cbAuto"));
    // Set before toggled is connected below, so opening the window does not write the setting
    // back.
    cbAuto->setChecked(settings().colDlgAuto);

    auto *original = new QHBoxLayout;
    original->addWidget(Shape1);
    original->addWidget(m_webSafeMark, 0, Qt::AlignTop);
    original->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(colorButton);
    right->addSpacing(6);
    right->addWidget(new QLabel(QStringLiteral("Original:"), m_body));
    right->addLayout(original);
    right->addWidget(new QLabel(QStringLiteral("Web-safe:"), m_body));
    right->addWidget(Shape2);
    right->addStretch();
    right->addWidget(cbAuto);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(bevel);
    columns->addLayout(right);

    auto *close = new QPushButton(QStringLiteral("Close"), m_body);
    close->setObjectName(QStringLiteral("butClose"));
    auto *reset = new QPushButton(QStringLiteral("&Reset"), m_body);
    reset->setObjectName(QStringLiteral("butReset"));
    auto *help = new QPushButton(QStringLiteral("Help"), m_body);
    help->setObjectName(QStringLiteral("butHelp"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(reset);
    buttons->addWidget(help);

    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->addLayout(columns, 1);
    bodyLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);

    connect(translate, &QPushButton::clicked, this, &TColTrans::TranslateClick);
    connect(reset, &QPushButton::clicked, this, &TColTrans::ResetClick);
    connect(colorButton, &QPushButton::clicked, this, &TColTrans::ColorClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic::ColorTrans); });
    connect(cbAuto, &QCheckBox::toggled, this, [](bool on) { settings().colDlgAuto = on; });
    // "&RGB value:" and "&Reset" share R: from the RGB button or its boxes the key goes on to Reset
    // (focused, as a shared key does), from anywhere else it chooses RGB as a click does.
    rbRGB->setShortcut(QKeySequence());
    // Each caption had set up its own Alt+R. Left in place, they would make the key ambiguous, and
    // the shortcut below would not emit activated.
    reset->setShortcut(QKeySequence());
    auto *keyR = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(keyR, &QShortcut::activated, this, [this, reset] {
        const QWidget *focus = focusWidget();
        if (focus == rbRGB || focus == c1 || focus == c2 || focus == c3)
            reset->setFocus(Qt::ShortcutFocusReason);
        else
            rbRGB->click();
    });
    // clicked comes from a user's click or from click(), not from setChecked(), so when the event
    // filter checks a button because its box gained the focus, nothing here moves the focus again.
    connect(rbRGB, &QRadioButton::clicked, c1, qOverload<>(&QWidget::setFocus));
    connect(rbHex, &QRadioButton::clicked, Edit1, qOverload<>(&QWidget::setFocus));
    connect(rbName, &QRadioButton::clicked, Combo, qOverload<>(&QWidget::setFocus));
    // A full red or green box hands the typing on to the next one.
    const auto handOn = [](QLineEdit *box, QLineEdit *next) {
        // textEdited reports the user's edits and not setText(), so filling the boxes after a
        // translation moves no focus. The cursor must also stand at the end: typing 255 goes on to
        // the next box, while correcting the first digit of a full box stays put.
        connect(box, &QLineEdit::textEdited, next, [box, next] {
            if (box->text().size() == 3 && box->cursorPosition() == 3)
                next->setFocus();
        });
    };
    handOn(c1, c2);
    handOn(c2, c3);
    connect(m_copyRgb, &QToolButton::clicked, this, [this] { copy(boxes().rgbText()); });
    connect(m_copyHex, &QToolButton::clicked, this, [this] { copy(Edit1->text()); });
    connect(m_copyName, &QToolButton::clicked, this, [this] { copy(Combo->currentText()); });
    connect(m_copyWebSafeRgb, &QToolButton::clicked, this, [this] { copy(Edit2->text()); });
    connect(m_copyWebSafeHex, &QToolButton::clicked, this, [this] { copy(Edit3->text()); });
    // boxEdit() has already put the filter on the boxes it makes. The combo box needs it on itself
    // and on its inner line edit, since eventFilter() takes either for the name box.
    for (QObject *watched : std::initializer_list<QObject *>{Combo, Combo->lineEdit(), rbRGB, rbHex, rbName})
        watched->installEventFilter(this);

    // The standard size is only a lower bound, as a larger font can make the layout ask for more.
    const QSize hint = sizeHint();
    resize(std::max(kClientWidth, hint.width()), std::max(kClientHeight, hint.height()));
    // Comes after the resize because the placing subtracts this window's width.
    placeOver(mainWindow);
    // Once the window is active, this focus reaches the event filter as a FocusIn and switches the
    // mode to Hex, although the name button was checked above.
    Edit1->setFocus();
    Edit1->selectAll();
}

TColTrans::~TColTrans() = default;

QLineEdit *TColTrans::boxEdit(const char *name, int maxLength)
{
    auto *box = new QLineEdit(m_body);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    // Room for the longest text the box takes ("255,255,255"), whatever the font; the colour-name
    // box sets the column's width.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The widest of these characters times the length, plus 12 pixels: at 9 pixels a character, a
    // box for three characters is at least 39 wide.
    int widest = 0;
    for (QChar c : QStringLiteral("0123456789ABCDEF,"))
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(c));
    box->setMinimumWidth(widest * maxLength + 12);
    box->installEventFilter(this);
    return box;
}

QToolButton *TColTrans::copyButton(const char *name)
{
    auto *button = new QToolButton(m_body);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(themeIcon("edit-copy"));
    button->setToolTip(QStringLiteral("Copy to clipboard"));
    // An icon theme may lack this icon, and the button would then show nothing.
    if (button->icon().isNull())
        button->setText(QStringLiteral("Copy"));
    // There is nothing to copy before a successful TranslateClick(), which enables the buttons;
    // ResetClick() disables them again.
    button->setEnabled(false);
    return button;
}

void TColTrans::placeOver(QWidget *mainWindow)
{
    QPoint place = rememberedPosition();
    if (place.x() == -1 && mainWindow) {
        // Top right inside the main window: its frame's right edge on the main window's client edge.
        const QRect client = mainWindow->geometry();
        // The left and right borders of the main window together. They stand in for this window's
        // own frame, which cannot be measured before it is shown.
        const int frameExtra = mainWindow->frameGeometry().width() - client.width();
        // right() is the last pixel inside, hence the + 1. With a client area from x 100 to 1099,
        // a width of 296 and 8 pixels of frame, x becomes 1100 - 296 - 8 = 796.
        place = QPoint(client.right() + 1 - width() - frameExtra, client.top());
    }
    // With neither a remembered position nor a main window, no move is made and the window system
    // chooses the place.
    if (place.x() != -1)
        move(place);
}

ColorBoxes TColTrans::boxes() const
{
    ColorBoxes b;
    b.red = c1->text();
    b.green = c2->text();
    b.blue = c3->text();
    b.hex = Edit1->text();
    b.name = Combo->currentText();
    b.webSafeRgb = Edit2->text();
    b.webSafeHex = Edit3->text();
    b.original = Shape1->color();
    b.webSafe = Shape2->color();
    return b;
}

ColorMode TColTrans::mode() const
{
    if (rbRGB->isChecked())
        return ColorMode::Rgb;
    if (rbHex->isChecked())
        return ColorMode::Hex;
    // The radio buttons share a parent, which makes them exclusive, and one is checked from the
    // start, so if it is neither of the others it is the name button.
    return ColorMode::Name;
}

void TColTrans::showBoxes(const ColorBoxes &b)
{
    c1->setText(b.red);
    c2->setText(b.green);
    c3->setText(b.blue);
    Edit1->setText(b.hex);
    setComboText(b.name);
    Edit2->setText(b.webSafeRgb);
    Edit3->setText(b.webSafeHex);
    Shape1->setColor(b.original);
    Shape2->setColor(b.webSafe);
}

void TColTrans::setComboText(const QString &name)
{
    // Combo lists the names in table order.
    Combo->setCurrentIndex(namedColorIndex(name));
    // Must follow the index, because choosing an item replaces the edit text. Set last, the text
    // stands as given even when no item matches it.
    Combo->setEditText(name);
}

void TColTrans::TranslateClick()
{
    // The translation works on this copy, and only a successful one is shown, so a failure leaves
    // the boxes as the user typed them.
    ColorBoxes b = boxes();
    switch (translateColor(b, mode())) {
    case TranslateOutcome::BadRgb:
        c1->setFocus();
        return;
    case TranslateOutcome::BadHex:
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    case TranslateOutcome::UnknownName:
        return;
    case TranslateOutcome::Translated:
        break;
    }
    showBoxes(b);
    for (QToolButton *button : {m_copyRgb, m_copyHex, m_copyWebSafeRgb, m_copyWebSafeHex})
        button->setEnabled(true);
    // The name box can be empty after a translation, and then it has nothing to copy.
    m_copyName->setEnabled(!Combo->currentText().isEmpty());
    m_webSafeMark->setVisible(b.isWebSafe());
    // Edit2 belongs to no mode, so moving the focus here leaves the chosen radio button as it is.
    Edit2->setFocus();
    Edit2->selectAll();
}

void TColTrans::ResetClick()
{
    // A default ColorBoxes serves as the blank state for boxes and swatches alike.
    showBoxes(ColorBoxes());
    for (QToolButton *button : {m_copyRgb, m_copyHex, m_copyName, m_copyWebSafeRgb, m_copyWebSafeHex})
        button->setEnabled(false);
    m_webSafeMark->hide();
    // The mode survives a reset, and the focus goes to the first box of that mode.
    if (rbRGB->isChecked())
        c1->setFocus();
    else if (rbName->isChecked())
        Combo->setFocus();
    else
        Edit1->setFocus();
}

void TColTrans::ColorClick()
{
    // The dialog opens on the colour in the hex box; a text of another length, or one that does
    // not parse, opens it on 0.
    quint32 start = 0;
    if (Edit1->text().size() == 6)
        start = hexToColorStrict(Edit1->text()).value_or(0);
    const std::optional<quint32> chosen = prompts().color(start);
    if (!chosen)
        return;
    // The three lines below index without a check, so they rely on tripletText() giving three
    // numbers parted by commas.
    const QStringList triplet = tripletText(*chosen).split(QLatin1Char(','));
    c1->setText(triplet[0]);
    c2->setText(triplet[1]);
    c3->setText(triplet[2]);
    // TranslateClick() takes its mode from the radio buttons. Without this it could translate the
    // old hex digits or name and discard the chosen colour.
    rbRGB->setChecked(true);
    TranslateClick();
}

void TColTrans::copy(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool TColTrans::eventFilter(QObject *watched, QEvent *event)
{
    const bool rgbBox = watched == c1 || watched == c2 || watched == c3;
    // Combo is still null while the constructor makes the first boxes, whose filter is already at
    // work, so it is tested before lineEdit() is called.
    const bool nameBox = Combo && (watched == Combo || watched == Combo->lineEdit());
    // Enter translates from the last RGB box but not from c1 or c2. Returning true ends the key
    // press here, so neither the box nor the window sees it.
    if (isEnter(event) && (watched == c3 || watched == Edit1 || nameBox)) {
        TranslateClick();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (rgbBox)
            rbRGB->setChecked(true);
        else if (watched == Edit1)
            rbHex->setChecked(true);
        else if (nameBox)
            rbName->setChecked(true);
    } else if (event->type() == QEvent::FocusOut) {
        // Enter translates while the box still has the focus, so TranslateClick() can read a text
        // that has not yet been through these rules.
        if (rgbBox) {
            auto *box = static_cast<QLineEdit *>(watched);
            box->setText(leftComponentText(box->text()));
        } else if (watched == Edit1) {
            Edit1->setText(leftHexText(Edit1->text()));
        }
    }
    // Focus events are only observed; they must go on to the box, which needs them for its cursor
    // and selection.
    return QWidget::eventFilter(watched, event);
}

// Receives the keys the focused control has not used. This is a plain QWidget and not a QDialog,
// so closing on Esc has to be done here.
void TColTrans::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic::ColorTrans);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TColTrans::roll(bool up)
{
    // changeEvent() compares this with the activation state, so a repeated activation event does
    // not roll the window twice.
    m_rolled = up;
    m_body->setVisible(!up);
    // The window's minimum height follows the body at once, not at the next layout pass.
    layout()->activate();
    // Read after the layout is activated, so it reflects the body's new visibility. Unrolling
    // keeps the width and returns to the standard height or the hint, whichever is greater, and
    // not to a height the user had dragged.
    const QSize hint = sizeHint();
    // Rolled up, one pixel stays: Qt takes a window of no height off the screen, title bar and all.
    resize(width(), up ? 1 : std::max(kClientHeight, hint.height()));
}

void TColTrans::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The type is tested first for a reason: setFont() can send a change event while the
    // constructor runs, when cbAuto is still null.
    if (event->type() == QEvent::ActivationChange && cbAuto->isChecked()) {
        if (!isActiveWindow() && !m_rolled)
            roll(true);
        else if (isActiveWindow() && m_rolled)
            roll(false);
    } else if (event->type() == QEvent::WindowStateChange && event->spontaneous()
               && (windowState() & Qt::WindowMaximized)) {
        // The maximize button (the window system's request, not our own undoing of it) rolls the
        // window up or down instead, and does nothing with Auto-roll on.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, once the current state change has been handled. The
            // maximized state goes first so that roll() resizes a normal window. With this window
            // as the timer's context, the call is dropped if the window is gone by then.
            setWindowState(windowState() & ~Qt::WindowMaximized);
            if (!cbAuto->isChecked())
                roll(!m_rolled);
        });
    }
}

void TColTrans::closeEvent(QCloseEvent *event)
{
    // With Auto-roll on, the title-bar buttons do nothing; Close and Esc still close.
    if (event->spontaneous() && cbAuto->isChecked()) {
        // Spontaneous marks a request from the window system; a close() called by the program does
        // not carry it.
        event->ignore();
        return;
    }
    // For a window, pos() includes the frame, just as move() expects, so the next translator opens
    // at the same spot without drifting by the title bar.
    rememberedPosition() = pos();
    QWidget::closeEvent(event);
}
