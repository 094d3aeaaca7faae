/*
 * Keeps the help topics in one macro list, from which the enum, the page names and the list of all
 * topics are generated, so the three cannot drift apart. Code that expands QUILLO_HELP_TOPICS
 * passes in a macro taking one name, and the list applies it to the entries in order. Each such
 * helper macro is defined just before its expansion and undefined right after it. An entry is at
 * once an enumerator and, turned into text, a page name, so its spelling and letter case must
 * match the page file.
 */
#pragma once

#include <QList>
#include <QString>

/*
 * Every help topic the program opens, one page help/<name>.htm each. A window can only ask for a
 * topic of this list (ShowHelpTopic takes a HelpTopic), and a test opens each one, so no Help button
 * or F1 key can lead to a missing page. Add a topic here together with its page.
 */
#define QUILLO_HELP_TOPICS(X)                                                                                          \
    X(Overview)                                                                                                        \
    X(QuickStart)                                                                                                      \
    X(AutoComplete)                                                                                                    \
    X(CodeTemplates)                                                                                                   \
    X(CheckMarkup)                                                                                                     \
    X(AddCodeTemp)                                                                                                     \
    X(URLdialog)                                                                                                       \
    X(LoremIpsum)                                                                                                      \
    X(WrapLines)                                                                                                       \
    X(SplitLines)                                                                                                      \
    X(TableWizard1)                                                                                                    \
    X(TableWizard2)                                                                                                    \
    X(FormWizard1)                                                                                                     \
    X(FormWizard2)                                                                                                     \
    X(FramesetWizard1)                                                                                                 \
    X(FramesetWizard2)                                                                                                 \
    X(FramesetWizard3)                                                                                                 \
    X(InsertActiveX)                                                                                                   \
    X(WebPreviewIE)                                                                                                    \
    X(OpenFromWeb)                                                                                                     \
    X(SaveToWeb)                                                                                                       \
    X(ColorTrans)                                                                                                      \
    X(FindInFiles)                                                                                                     \
    X(RecoverUnsavedText)                                                                                              \
    X(SpellDialog)                                                                                                     \
    X(OptionsGeneral)                                                                                                  \
    X(OptionsHTML)                                                                                                     \
    X(OptionsEditor)                                                                                                   \
    X(OptionsFileAssoc)                                                                                                \
    X(OptionsHTMLTemplate)                                                                                             \
    X(OptionsXHTML)

/* The values count up from 0 in list order: Overview is 0, QuickStart 1, AutoComplete 2. An entry
   put in the middle moves the values of those after it, so a topic stored as a number would then
   mean another one; the name is what leads to the page. */
enum class HelpTopic {
/* The comma belongs to each entry because the list itself puts nothing between its entries; the
   one left after the last enumerator is allowed in C++. */
#define QUILLO_HELP_TOPIC_ENUM(name) name,
    /* Each entry must be a valid C++ identifier and occur once: a name with a hyphen or a second
       entry of the same name stops the build here. */
    QUILLO_HELP_TOPICS(QUILLO_HELP_TOPIC_ENUM)
#undef QUILLO_HELP_TOPIC_ENUM
};

/** The topic's page name, e.g. "Overview" for help/Overview.htm. */
QString helpTopicName(HelpTopic topic);
/** Every topic, in the order of the list. */
QList<HelpTopic> allHelpTopics();
