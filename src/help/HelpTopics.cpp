/*
 * Expands the topic list twice, into a switch giving each enumerator's name and into a list in the
 * same order.
 */
#include "help/HelpTopics.h"

QString helpTopicName(HelpTopic topic)
{
    switch (topic) {
#define QUILLO_HELP_TOPIC_NAME(name)                                                                                   \
    case HelpTopic::name:                                                                                              \
        return QStringLiteral(#name);
        QUILLO_HELP_TOPICS(QUILLO_HELP_TOPIC_NAME)
#undef QUILLO_HELP_TOPIC_NAME
    }
    // Reached only with a value outside the enum, such as one cast from an integer.
    return QString();
}

QList<HelpTopic> allHelpTopics()
{
    return {
#define QUILLO_HELP_TOPIC_ITEM(name) HelpTopic::name,
        QUILLO_HELP_TOPICS(QUILLO_HELP_TOPIC_ITEM)
#undef QUILLO_HELP_TOPIC_ITEM
    };
}
