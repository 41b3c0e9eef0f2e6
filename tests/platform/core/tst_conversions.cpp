#include "VbConvert.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace velnora;

class ConversionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const double max = std::numeric_limits<double>::max();
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("junk") << "abc" << 0.0;
        QTest::newRow("junk before digits") << "x12" << 0.0;
        QTest::newRow("whole") << "18360" << 18360.0;
        QTest::newRow("leading blanks") << "   12" << 12.0;
        QTest::newRow("blanks between digits") << "1 2" << 12.0;
        QTest::newRow("tabs and line feeds") << "\t4\n2 0" << 420.0;
        QTest::newRow("stops at junk") << "12abc34" << 12.0;
        QTest::newRow("stops at CR") << "7\r\n8" << 7.0;
        QTest::newRow("stops at comma") << "12,5" << 12.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("blank after sign") << " - 5" << -5.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("fraction") << "10.5" << 10.5;
        QTest::newRow("leading point") << ".25" << 0.25;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("signed exponent") << "2.5E-1" << 0.25;
        QTest::newRow("D exponent") << "1d2" << 100.0;
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("exponent sign only") << "3e+x" << 3.0;
        QTest::newRow("many leading zeros") << QString(10000, u'0') + "7" << 7.0;
        QTest::newRow("huge digit string") << QString(400, u'9') << max;
        QTest::newRow("huge negative") << "-" + QString(400, u'9') << -max;
        QTest::newRow("huge exponent") << "1e99999" << max;
        QTest::newRow("tiny exponent") << "1e-99999" << 0.0;
        QTest::newRow("hexadecimal is not read") << "&H10" << 0.0;
        QTest::newRow("true is no number") << "True" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(vbVal(text), expected);
    }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("below half") << 2.4999 << qint64(2);
        QTest::newRow("above half") << 2.5001 << qint64(3);
        QTest::newRow("whole") << 70.0 << qint64(70);
        QTest::newRow("huge") << 1e30 << max;
        QTest::newRow("huge negative") << -1e30 << min;
        QTest::newRow("2^63") << 9223372036854775808.0 << max;
        QTest::newRow("-2^63") << -9223372036854775808.0 << min;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << max;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    // Numbers read from settings and rows become integers through one saturating cut.
    void wholePartSaturates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("whole64");
        QTest::addColumn<int>("whole32");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        const int imax = std::numeric_limits<int>::max();
        const int imin = std::numeric_limits<int>::min();
        QTest::newRow("fraction cut") << vbVal("2.9") << qint64(2) << 2;
        QTest::newRow("negative fraction cut") << vbVal("-2.9") << qint64(-2) << -2;
        QTest::newRow("beyond int") << vbVal("3000000000") << qint64(3000000000) << imax;
        QTest::newRow("below int") << vbVal("-2147483649") << qint64(-2147483649) << imin;
        QTest::newRow("int limit") << vbVal("2147483647") << qint64(2147483647) << imax;
        QTest::newRow("2^63 as text") << vbVal("9223372036854775808") << max << imax;
        QTest::newRow("overflowing text") << vbVal("1e400") << max << imax;
        QTest::newRow("overflowing negative") << vbVal("-1e400") << min << imin;
        QTest::newRow("-2^63") << -9223372036854775808.0 << min << imin;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << max << imax;
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << min << imin;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0) << 0;
    }
    void wholePartSaturates()
    {
        QFETCH(double, value);
        QFETCH(qint64, whole64);
        QFETCH(int, whole32);
        QCOMPARE(wholePart<qint64>(value), whole64);
        QCOMPARE(wholePart<int>(value), whole32);
    }

    // The readings of a setting: as a truth value, as an integer value and as a number.
    void settingReadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("truthOk");
        QTest::addColumn<bool>("truth");
        QTest::addColumn<bool>("integerOk");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("True") << "True" << true << true << true << qint64(-1);
        QTest::newRow("TRUE") << "TRUE" << true << true << true << qint64(-1);
        QTest::newRow("false") << "false" << true << false << true << qint64(0);
        QTest::newRow("blanks around") << " True " << true << true << true << qint64(-1);
        QTest::newRow("1") << "1" << true << true << true << qint64(1);
        QTest::newRow("0") << "0" << true << false << true << qint64(0);
        QTest::newRow("-1") << "-1" << true << true << true << qint64(-1);
        QTest::newRow("0.0") << "0.0" << true << false << true << qint64(0);
        QTest::newRow("2.5") << "2.5" << true << true << true << qint64(2);
        QTest::newRow("3.5") << "3.5" << true << true << true << qint64(4);
        QTest::newRow("exponent") << "1e2" << true << true << true << qint64(100);
        QTest::newRow("empty") << "" << false << false << false << qint64(0);
        QTest::newRow("blank") << " " << false << false << false << qint64(0);
        QTest::newRow("word") << "Yes" << false << false << false << qint64(0);
        QTest::newRow("digits and junk") << "7a" << false << false << false << qint64(0);
        QTest::newRow("blank between digits") << "1 2" << false << false << false << qint64(0);
        QTest::newRow("Truex") << "Truex" << false << false << false << qint64(0);
    }
    void settingReadings()
    {
        QFETCH(QString, text);
        QFETCH(bool, truthOk);
        QFETCH(bool, truth);
        QFETCH(bool, integerOk);
        QFETCH(qint64, integer);
        bool ok = !truthOk;
        QCOMPARE(vbTruth(text, &ok), truth);
        QCOMPARE(ok, truthOk);
        ok = !integerOk;
        QCOMPARE(vbInteger(text, &ok), integer);
        QCOMPARE(ok, integerOk);
    }

    void trimsBlanksOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  a b  "
                                << "a b";
        QTest::newRow("tabs stay") << "\ta\t"
                                   << "\ta\t";
        QTest::newRow("line breaks stay") << " a\r\n"
                                          << "a\r\n";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimsBlanksOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(vbTrim(text), expected);
    }
};

QTEST_GUILESS_MAIN(ConversionsTest)
#include "tst_conversions.moc"
