/*
 * Answers spelling questions from several Hunspell dictionaries at once: a word is right when one
 * of them accepts it, and suggestions are gathered from all that can hold the word. The
 * constructor loads each readable .dic and .aff pair and prepares converters when the dictionary
 * is not in UTF-8. Later calls first turn the QString into each dictionary's own bytes, and an
 * empty result means that dictionary is passed over.
 */
#include "spelling/HunspellEngine.h"

#include "spelling/Dictionaries.h"

#include <hunspell/hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

struct HunspellEngine::Dictionary
{
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    QStringEncoder encoder;
    QStringDecoder decoder;

    // Returns an empty string for a word that does not fit the character set, so callers test for
    // empty before they hand the bytes to Hunspell.
    std::string encode(const QString &word)
    {
        if (utf8)
            return word.toStdString();
        const QByteArray bytes = encoder.encode(word);
        // A word the dictionary's character set cannot hold is not in it.
        if (encoder.hasError()) {
            // The encoder keeps its error flag between calls; without the reset the next word
            // would seem to fail too.
            encoder.resetState();
            return {};
        }
        return bytes.toStdString();
    }
    QString decode(const std::string &bytes)
    {
        return utf8 ? QString::fromStdString(bytes) : decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
};

HunspellEngine::HunspellEngine(const QStringList &dicFiles)
{
    for (const QString &dic : dicFiles) {
        const QString aff = affixFile(dic);
        if (!QFileInfo(dic).isReadable() || !QFileInfo(aff).isReadable())
            continue;
        auto d = std::make_unique<Dictionary>();
        d->hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        const QByteArray encoding = QByteArray::fromStdString(d->hunspell->get_dict_encoding()).toUpper();
        d->utf8 = encoding.isEmpty() || encoding == "UTF-8" || encoding == "UTF8";
        if (!d->utf8) {
            // Hunspell names "ISO8859-1"; Qt knows "ISO-8859-1".
            QByteArray name = encoding;
            // The dash goes in at index 3, right after "ISO": "ISO8859-15" becomes "ISO-8859-15".
            if (name.startsWith("ISO8859"))
                name.insert(3, '-');
            d->encoder = QStringEncoder(name.constData());
            d->decoder = QStringDecoder(name.constData());
            // Leaving here destroys d with its Hunspell object, so a dictionary in an encoding Qt
            // lacks does not count for isLoaded().
            if (!d->encoder.isValid())
                continue;
        }
        m_dictionaries.push_back(std::move(d));
    }
}

HunspellEngine::~HunspellEngine() = default;

namespace {

// Hunspell's dictionaries write the apostrophe as "'".
QString normalized(QString word)
{
    word.replace(QChar(0x2019), QLatin1Char('\''));
    return word;
}

} // namespace

bool HunspellEngine::isCorrect(const QString &word)
{
    const QString w = normalized(word);
    for (auto &d : m_dictionaries) {
        const std::string encoded = d->encode(w);
        if (!encoded.empty() && d->hunspell->spell(encoded))
            return true;
    }
    return false;
}

QStringList HunspellEngine::suggest(const QString &word)
{
    const QString w = normalized(word);
    QStringList all;
    for (auto &d : m_dictionaries) {
        const std::string encoded = d->encode(w);
        if (encoded.empty())
            continue;
        for (const std::string &s : d->hunspell->suggest(encoded))
            all << d->decode(s);
    }
    // Two dictionaries may offer the same word; the first copy stays, so suggestions keep the
    // order of the dictionaries.
    all.removeDuplicates();
    return all;
}

void HunspellEngine::addWord(const QString &word)
{
    for (auto &d : m_dictionaries) {
        const std::string encoded = d->encode(word);
        if (!encoded.empty())
            d->hunspell->add(encoded);
    }
}

void HunspellEngine::removeWord(const QString &word)
{
    for (auto &d : m_dictionaries) {
        const std::string encoded = d->encode(word);
        if (!encoded.empty())
            d->hunspell->remove(encoded);
    }
}
