/*
 * Turns a typed name into its stored form. It converts the name to Windows-1252 bytes, collapses
 * runs of spaces, fixes the case, splits off the first name, cuts each part to tstudent::kNameMax
 * bytes and builds the display form from the cut parts.
 */
#include "UserNames.h"

#include "Records.h"
#include "common/Cp1252.h"

#include <QList>

namespace store {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

QByteArray collapseSpaces(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != ' ' || !out.endsWith(' ')) out.append(c);
    return out;
}

} // namespace

NormalisedName NormaliseName(const QString& name) {
    const QByteArray text = collapseSpaces(mm::toCp1252(name));
    QByteArray first;
    QByteArray rest;
    if (!text.contains(' ')) {
        first = text;
        if (first.size() > 1) {
            first[0] = upper(first[0]);
            for (qsizetype i = 1; i < first.size(); ++i)
                first[i] = lower(first[i]);
        }
    } else {
        // A leading or trailing space leaves an empty word. " bob smith" gives the first name ""
        // and the rest "Bob Smith"; "bob " gives "Bob" and an empty rest.
        QList<QByteArray> words = text.split(' ');
        for (QByteArray& word : words)
            if (!word.isEmpty()) word[0] = upper(word[0]);
        first = words.takeFirst();
        rest = words.join(' ');
    }
    NormalisedName result;
    result.firstName = first.left(tstudent::kNameMax);
    result.restOfName = rest.left(tstudent::kNameMax);
    result.display = tstudent{kNoUser, result.firstName, result.restOfName}.displayName();
    return result;
}

} // namespace store
