// ecfpack: builds and opens content containers.
//   ecfpack pack <out.ecf> <entry>=<file>... | @<list>   (list lines: entry<TAB>file)
//   ecfpack list <container.ecf>
//   ecfpack extract <container.ecf> <folder> [entry...]
#include "trainer/practice/content/ContentContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

using namespace content;

namespace {

// Returns 2 for bad arguments, so that callers can tell them apart from work that failed, which
// returns 1.
int usage() {
    std::fprintf(stderr, "usage: ecfpack pack <out.ecf> <entry>=<file>... | @<list file>\n"
                         "       ecfpack list <container.ecf>\n"
                         "       ecfpack extract <container.ecf> <folder> [entry...]\n");
    return 2;
}

int failure(const QString& text) {
    std::fprintf(stderr, "ecfpack: %s\n", qPrintable(text));
    return 1;
}

// Reads the whole file into memory and appends it under name. If the file cannot be opened, this
// sets error and leaves items unchanged.
bool addPair(const QString& name, const QString& path, std::vector<ContainerItem>& items, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    items.push_back({name, f.readAll()});
    return true;
}

int pack(const QStringList& args) {
    if (args.size() < 2) return usage();
    std::vector<ContainerItem> items;
    QString error;
    // Literal pairs and @list files can be mixed. Items keep the order of the arguments and,
    // within a list, the order of its lines.
    for (const QString& arg : args.mid(1)) {
        if (arg.startsWith('@')) {
            QFile list(arg.mid(1));
            if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
                return failure("cannot read " + arg.mid(1));
            while (!list.atEnd()) {
                // trimmed removes the line end and any surrounding whitespace, so lines that are
                // blank or only whitespace are skipped.
                const QString line = QString::fromUtf8(list.readLine()).trimmed();
                if (line.isEmpty()) continue;
                const qsizetype tab = line.indexOf('\t');
                // A result of -1 means there is no tab, and 0 means the entry name is empty; both
                // are rejected. Everything after the first tab is the file path.
                if (tab <= 0) return failure("a list line is not <entry><TAB><file>: " + line);
                if (!addPair(line.left(tab), line.mid(tab + 1), items, error)) return failure(error);
            }
        } else {
            const qsizetype eq = arg.indexOf('=');
            // This rejects an argument with no '=' or with an empty name. Only the first '='
            // splits, so "a.jpg=/x/b=c.jpg" names the entry "a.jpg" with the path "/x/b=c.jpg".
            if (eq <= 0) return usage();
            if (!addPair(arg.left(eq), arg.mid(eq + 1), items, error)) return failure(error);
        }
    }
    const auto container = buildContainer(items, &error);
    if (!container) return failure(error);
    // The container is fully built before anything is written. QSaveFile writes to a temporary
    // file and replaces the target only on commit, so a failed write leaves any earlier output
    // file in place.
    QSaveFile out(args[0]);
    if (!out.open(QIODevice::WriteOnly) || out.write(*container) != container->size() || !out.commit())
        return failure("cannot write " + args[0]);
    return 0;
}

QString describe(int code, const QString& message) {
    // When the library gives no message, the numeric code is reported instead.
    return message.isEmpty() ? QStringLiteral("error code %1").arg(code) : message;
}

int list(const QStringList& args) {
    if (args.size() != 1) return usage();
    const ContainerIndex index = readContainerIndex(args[0]);
    if (index.code != Success) return failure(args[0] + ": " + describe(index.code, index.message));
    for (const ContainerEntryInfo& e : index.entries)
        std::printf("%10lld  %s\n", static_cast<long long>(e.size), qPrintable(e.name));
    return 0;
}

// Entry names come from the file: only plain file names are written out.
bool safeFileName(const QString& name) {
    // This refuses empty names, "." and "..", either path separator and NUL, so a written entry
    // can only land directly in the chosen folder.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar(0));
}

int extract(const QStringList& args) {
    if (args.size() < 2) return usage();
    const ContainerIndex index = readContainerIndex(args[0]);
    if (index.code != Success) return failure(args[0] + ": " + describe(index.code, index.message));
    // When no names are given, every entry in the index is extracted.
    QStringList names = args.mid(2);
    if (names.isEmpty())
        for (const ContainerEntryInfo& e : index.entries)
            names << e.name;
    if (!QDir().mkpath(args[1])) return failure("cannot make " + args[1]);
    // A failed entry sets result to 1 but does not stop the loop. The remaining entries are still
    // written, and the failure shows in the exit code.
    int result = 0;
    for (const QString& name : names) {
        const ContainerRead entry = ReadContainerEntry(args[0], name);
        if (entry.code != Success) {
            result = failure(name + ": " + describe(entry.code, entry.message));
            continue;
        }
        if (!safeFileName(name)) {
            result = failure(name + ": not a plain file name, skipped");
            continue;
        }
        // Each file is written through QSaveFile, so a file left half-written by a failure never
        // replaces an existing one.
        QSaveFile out(QDir(args[1]).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(entry.content) != entry.content.size() ||
            !out.commit())
            result = failure("cannot write " + out.fileName());
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    const QString mode = args[0];
    if (mode == "pack") return pack(args.mid(1));
    if (mode == "list") return list(args.mid(1));
    if (mode == "extract") return extract(args.mid(1));
    return usage();
}
