#pragma once

#include "spelling/SpellOptions.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Speller;

/**
 * "Spelling Options": the option boxes, the main dictionaries found (ticked ones used together),
 * the custom dictionary Add writes to, and the custom dictionaries dialog. Every change takes
 * effect in the speller at once.
 */
class TSpellCheckConfigDialog : public QDialog
{
    Q_OBJECT

public:
    TSpellCheckConfigDialog(Speller &speller, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadOptions();
    void loadDictionaries();
    void loadCustom();
    void optionToggled(QCheckBox *box);
    void dictionaryChanged(QTreeWidgetItem *item);
    void customChosen(int index);
    void DictionariesClick();
    void ResetClick();
    void apply(const SpellConfig &config);

    Speller &m_speller;
    QList<QCheckBox *> m_boxes;
    QTreeWidget *m_main = nullptr;
    QComboBox *m_custom = nullptr;
    bool m_loading = false;
};

/** The user's custom dictionaries: create, edit and delete the word lists. */
class TCustomDictionariesDialog : public QDialog
{
    Q_OBJECT

public:
    /** active: the custom dictionary in use, listed even before it has a file. */
    explicit TCustomDictionariesDialog(QWidget *parent, const QString &active = QString());

private:
    void reload(const QString &select = QString());
    QString current() const;
    void NewClick();
    void EditClick();
    void DeleteClick();

    QString m_active;
    class QListWidget *m_list = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
};

/** The words of one custom dictionary, one per line, edited as text. */
class TEditWordsDialog : public QDialog
{
    Q_OBJECT

public:
    TEditWordsDialog(const QString &path, QWidget *parent);
    /** Writes the words back (under the list's lock). */
    Result<void> save() const;

private:
    QString m_path;
    class QPlainTextEdit *m_words = nullptr;
};
