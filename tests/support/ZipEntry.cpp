#include "support/ZipEntry.h"

#include <QFile>
#include <QtEndian>
#include <zlib.h>

namespace quillora::test {

namespace {

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

QByteArray inflateRaw(const QByteArray& data, quint32 size) {
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace

QByteArray ZipEntry(const QString& zipPath, const QString& entry) {
    QFile f(zipPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zip = f.readAll();
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return {};
    qsizetype at = u32(zip, end + 16); // the central directory lists every member
    for (int n = u16(zip, end + 10); n > 0 && at + 46 <= zip.size(); --n) {
        const quint16 method = u16(zip, at + 10);
        const quint32 packed = u32(zip, at + 20), size = u32(zip, at + 24);
        const quint16 nameLength = u16(zip, at + 28);
        const qsizetype local = u32(zip, at + 42);
        if (zip.mid(at + 46, nameLength) == entry.toUtf8()) {
            const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
            const QByteArray bytes = zip.mid(data, packed);
            return method == 0 ? bytes : inflateRaw(bytes, size);
        }
        at += 46 + nameLength + u16(zip, at + 30) + u16(zip, at + 32);
    }
    return {};
}

} // namespace quillora::test
