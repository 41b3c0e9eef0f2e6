#include "ResultsPaste.h"

#include <QTest>

using namespace velnora;

class ResultsPasteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageOfRow_data();
    void pageOfRow();
};

void ResultsPasteTest::pageOfRow_data()
{
    QTest::addColumn<QVariant>("appendix");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    using K = PageOfRow::Kind;
    QTest::newRow("appendix below ten")
        << QVariant(7) << "Why Were We Created?" << int(K::Appendix) << 7;
    QTest::newRow("appendix as text")
        << QVariant(QStringLiteral("21")) << "Satan" << int(K::Appendix) << 21;
    QTest::newRow("introduction") << QVariant() << "Introduction" << int(K::Introduction) << 0;
    QTest::newRow("introduction, other letter case")
        << QVariant() << "introduction" << int(K::None) << 0;
    QTest::newRow("front-matter page")
        << QVariant() << "Front Matter Pg 3" << int(K::FrontMatter) << 3;
    QTest::newRow("digits tried from one")
        << QVariant() << "Front Matter 7 of 2" << int(K::FrontMatter) << 2;
    QTest::newRow("front matter without a page")
        << QVariant() << "Front Matter" << int(K::None) << 0;
    QTest::newRow("front matter, other letter case")
        << QVariant() << "front matter Pg 3" << int(K::None) << 0;
    QTest::newRow("empty appendix column, a title row")
        << QVariant(QString()) << "Front Matter Pg 5" << int(K::FrontMatter) << 5;
    QTest::newRow("any other row") << QVariant() << "Preface" << int(K::None) << 0;
}

void ResultsPasteTest::pageOfRow()
{
    QFETCH(QVariant, appendix);
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(int, number);
    const PageOfRow page = velnora::pageOfRow(appendix, title);
    QCOMPARE(int(page.kind), kind);
    QCOMPARE(page.number, number);
}

QTEST_GUILESS_MAIN(ResultsPasteTest)
#include "tst_resultspaste.moc"
