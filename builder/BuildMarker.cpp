#include "BuildMarker.h"

#include "AtomicWrite.h"

#include <QFileInfo>

namespace velnora {

bool markerAllowsBuild(const QString &markerPath)
{
    const QFileInfo marker(markerPath);
    return marker.isFile() && marker.size() <= buildMarkerLimit;
}

QString finishedMarkerText()
{
    QString text(90, u'T');
    for (int i = 0; i < 5; ++i)
        text = text + u' ' + text;
    return text;
}

QByteArray finishedMarkerRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"
                     "{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    rtf += finishedMarkerText().toLatin1();
    rtf += "\\par\r\n}\r\n";
    return rtf;
}

bool writeFinishedMarker(const QString &markerPath, QString *error)
{
    return writeAtomically(markerPath, finishedMarkerRtf(), error);
}

} // namespace velnora
