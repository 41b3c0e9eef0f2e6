#include "PageImports.h"

#include "BuildProgress.h"
#include "CodePages.h"
#include "Database.h"
#include "HtmlToText.h"
#include "InstallationFolder.h"
#include "PageText.h"
#include "RtfReader.h"

#include <QFile>

namespace velnora {

QList<PageImport> pageImports()
{
    QList<PageImport> pages;
    for (int n = 1; n <= 38; ++n) {
        pages.append({PageImport::Kind::HtmlPage,
                      QStringLiteral("Files/English/Appendices/Appendix %1.htm")
                          .arg(n, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Appendix"), n});
    }
    pages.append({PageImport::Kind::HtmlPage, QStringLiteral("Files/English/Introduction.htm"),
                  QStringLiteral("Title"), QStringLiteral("Introduction")});
    for (int n = 1; n <= 7; ++n) {
        pages.append({PageImport::Kind::FrontMatter, QStringLiteral("Files/English/File%1").arg(n),
                      QStringLiteral("Title"), QStringLiteral("Front Matter Pg %1").arg(n)});
    }
    return pages;
}

namespace {

// The text stored for a page, or a null text when its file cannot be read.
QString pageText(const PageImport &page)
{
    QFile file(installationPath(page.file));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    if (page.kind == PageImport::Kind::HtmlPage)
        return makePageText(withCrLfLineBreaks(htmlToText(bytes)));
    // RTF files are written in code page 1252 outside their escapes.
    return QStringLiteral("\r\n") +
           makePageText(withCrLfLineBreaks(rtfToPlainText(decodeCodePage(1252, bytes))));
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool importPages(Database &db, BuildProgress &progress, QStringList *skipped, QString *error)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return fail(error, transaction.error());

    QString reason;
    const QString firstRow = QStringLiteral("UPDATE Appendices SET Words = ?1 WHERE rowid = "
                                            "(SELECT rowid FROM Appendices WHERE %1 = ?2 LIMIT 1)");
    Statement byNumber = db.prepare(firstRow.arg(QStringLiteral("Appendix")), &reason);
    if (!byNumber.isValid())
        return fail(error, reason);
    Statement byTitle = db.prepare(firstRow.arg(QStringLiteral("Title")), &reason);
    if (!byTitle.isValid())
        return fail(error, reason);

    for (const PageImport &page : pageImports()) {
        const QString text = pageText(page);
        if (text.isNull()) {
            if (skipped)
                skipped->append(page.file);
        } else {
            Statement &update = page.keyColumn == QStringLiteral("Appendix") ? byNumber : byTitle;
            update.reset();
            if (update.bindAll({text, page.key}))
                update.exec();
        }
        if (page.kind == PageImport::Kind::HtmlPage)
            progress.advance();
    }
    progress.advance(); // the front matter counts once
    if (!transaction.commit(&reason))
        return fail(error, reason);
    progress.endStep();
    return true;
}

} // namespace velnora
