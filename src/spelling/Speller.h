#pragma once

#include "spelling/SpellChecker.h"
#include "spelling/SpellOptions.h"
#include "spelling/UserWords.h"

#include <QObject>
#include <QPointer>

#include <memory>

class HunspellEngine;
class LiveSpeller;
class SpellSession;
class FeatureHost;
class TSpellingForm;

/**
 * The spell checker of the main window (`Speller`): the engine over the chosen dictionaries, the
 * checker with its options and the user's lists, the commands Spell Check and Spell Check Options,
 * and the running check with its dialog. Lives as long as the window.
 */
class Speller : public QObject
{
    Q_OBJECT

public:
    explicit Speller(FeatureHost &main);
    ~Speller() override;

    const SpellConfig &config() const { return m_config; }
    /** Takes a changed configuration: dictionaries, options and lists follow at once; it is stored. */
    void setConfig(const SpellConfig &config);
    SpellChecker &checker() { return m_checker; }
    UserWords &words() { return m_words; }
    /** True when a main dictionary is loaded. */
    bool hasDictionary() const;
    /** The rules of the word scanner for the document shown (markup only in web pages). */
    ScanRules rules() const;
    /** The dialog of the running check, or null. */
    TSpellingForm *form() const;
    LiveSpeller *live() const { return m_live; }
    /** The window the checker works for. */
    FeatureHost &host() const { return m_main; }
    /** The colour of the live marks as RRGGBB (the SpellColor setting); text that is not a colour is ignored. */
    void setColour(const QString &rrggbb);
    QString colour() const { return m_colour; }
    /** Shows the menu for a word marked by live spelling at the point; false when there is none. */
    bool wordMenu(const QPoint &globalPos);
    /** Changes every occurrence of the word in the document (as the checker reads words). */
    void changeEveryWord(const QString &word, const QString &replacement);

public slots:
    void CheckSpelling1Click();
    void SpellcheckOptions1Click();

signals:
    /** Options, dictionaries or lists changed: the live marks are checked again. */
    void configChanged();

private:
    void loadEngine();
    void checkEnded();
    void showOptions(QWidget *parent);
    void replaceMarked(int start, const QString &marked, const QString &replacement);

    FeatureHost &m_main;
    SpellConfig m_config;
    std::unique_ptr<HunspellEngine> m_engine;
    QStringList m_engineFiles;
    SpellChecker m_checker;
    UserWords m_words;
    std::unique_ptr<SpellSession> m_session;
    QPointer<TSpellingForm> m_form;
    LiveSpeller *m_live = nullptr;
    QString m_colour = QStringLiteral("A00000");
    bool m_liveMarkup = false;
};

/** Adds spell checking to the main window: its commands, button and context-menu item. */
void installSpelling(FeatureHost &main);
