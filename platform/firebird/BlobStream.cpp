/*
 * Streams one Firebird blob at a time through QIODevice, reading or writing it in segments.
 * OpenRead and OpenWrite resolve a transaction, start it if needed and obtain the blob handle that
 * readData and writeData work on; close() finishes the blob. The stream registers itself as a
 * client of the database, so that the handle is dropped when the database closes or is destroyed,
 * or when the given transaction goes away.
 */
#include "platform/firebird/BlobStream.h"
#include "platform/firebird/Internal.h"

#include <cstring>

namespace fb {

using namespace Firebird;

struct BlobStream::Impl : DbClient {
    BlobStream* q = nullptr;
    Database* db = nullptr;
    Transaction* tr = nullptr;
    IBlob* blob = nullptr;
    ISC_QUAD id{};
    qint64 total = 0;
    qint64 done = 0;
    bool eof = false;
    api::Status st;

    void databaseClosing() override { drop(); }
    void databaseDestroyed() override {
        drop();
        db = nullptr;
        st.database(nullptr);
    }
    void transactionDestroyed(Transaction* t) override {
        if (tr == t) {
            drop();
            tr = nullptr;
        }
    }
    // Abandons the blob without throwing FbError to the caller: cancel discards what was written,
    // and release gives the handle up if cancel fails. The QIODevice base close is called by name
    // because BlobStream::close() would try to finish the blob and may throw.
    void drop() {
        if (blob) {
            try {
                api::Status s;
                blob->cancel(&s);
            } catch (...) {
                blob->release();
            }
            blob = nullptr;
        }
        if (q->isOpen()) q->QIODevice::close();
    }
    // After transactionDestroyed has cleared tr, the next open falls back to the database's
    // default transaction.
    Transaction* transaction(bool write) {
        if (!db) throw FbError(text::noDatabase());
        Transaction* t = tr ? tr : write ? db->DefaultUpdateTransaction() : db->DefaultTransaction();
        t->EnsureStarted();
        return t;
    }
};

BlobStream::BlobStream(Database* db, Transaction* tr, QObject* parent)
    : QIODevice(parent), d(std::make_unique<Impl>()) {
    d->q = this;
    d->db = db;
    d->tr = tr;
    d->st.database(db);
    if (db) db->impl()->clients.append(d.get());
}

// A blob still open for writing is cancelled here, so close() must be called first if its content
// is to be kept. After databaseDestroyed db is null and there is no client list left to leave.
BlobStream::~BlobStream() {
    d->drop();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
}

void BlobStream::OpenRead(uint64_t blobId) {
    if (isOpen()) close();
    Transaction* t = d->transaction(false);
    std::memcpy(&d->id, &blobId, sizeof d->id);
    d->st.ctx(QStringLiteral("Blob değeri okunamadı"));
    d->blob = d->db->impl()->attachment()->openBlob(&d->st, t->impl()->handle(), &d->id, 0, nullptr);
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char info[32] = {};
    d->blob->getInfo(&d->st, sizeof items, items, sizeof info, info);
    d->total = 0;
    // The answer is an item code, a two-byte little-endian length and the value: length bytes 04
    // 00 followed by 10 27 00 00 give 10000. With another item code total stays 0.
    if (info[0] == isc_info_blob_total_length) {
        const short len = short(isc_portable_integer(info + 1, 2));
        d->total = qint64(isc_portable_integer(info + 3, len));
    }
    d->done = 0;
    d->eof = false;
    QIODevice::open(QIODevice::ReadOnly);
}

void BlobStream::OpenWrite() {
    if (isOpen()) close();
    Transaction* t = d->transaction(true);
    d->st.ctx(QStringLiteral("Blob değeri yazılamadı"));
    d->id = ISC_QUAD{};
    d->blob = d->db->impl()->attachment()->createBlob(&d->st, t->impl()->handle(), &d->id, 0, nullptr);
    d->total = d->done = 0;
    QIODevice::open(QIODevice::WriteOnly);
}

uint64_t BlobStream::BlobId() const {
    uint64_t v;
    std::memcpy(&v, &d->id, sizeof v);
    return v;
}

qint64 BlobStream::size() const {
    return openMode() & ReadOnly ? d->total : d->done;
}

// done counts what readData delivered, part of which may still sit in QIODevice's buffer. With
// 100000 total, 16384 fetched and 100 consumed, this gives 83616 + 16284 = 99900.
qint64 BlobStream::bytesAvailable() const {
    return (openMode() & ReadOnly ? d->total - d->done : 0) + QIODevice::bytesAvailable();
}

void BlobStream::close() {
    if (d->blob) {
        IBlob* b = d->blob;
        // Cleared before the call, so a later drop() can't touch a handle that close or release
        // has already given up.
        d->blob = nullptr;
        d->st.ctx(QStringLiteral("Blob kapatılamadı"));
        try {
            b->close(&d->st); // releases on success
        } catch (...) {
            b->release();
            QIODevice::close();
            throw;
        }
    }
    QIODevice::close();
}

qint64 BlobStream::readData(char* data, qint64 maxSize) {
    if (!d->blob || d->eof) return -1;
    qint64 got = 0;
    try {
        while (got < maxSize) {
            unsigned n = 0;
            // A segment length is 16 bits wide in Firebird, hence at most 65535 bytes per call. A
            // segment longer than the buffer is continued by the next getSegment.
            const unsigned want = unsigned(qMin<qint64>(maxSize - got, 65535));
            d->st.ctx(QStringLiteral("Blob değeri okunamadı"));
            const int rc = d->blob->getSegment(&d->st, want, data + got, &n);
            if (rc == IStatus::RESULT_NO_DATA) {
                d->eof = true;
                break;
            }
            got += n;
            if (rc == IStatus::RESULT_OK) continue; // a whole segment; go on
        }
    } catch (const FbError& e) {
        setErrorString(e.message());
        return -1;
    }
    d->done += got;
    // Bytes read before the end are returned first; the next call then reports -1 because eof is
    // set.
    return got == 0 && d->eof ? -1 : got;
}

qint64 BlobStream::writeData(const char* data, qint64 maxSize) {
    if (!d->blob) return -1;
    try {
        qint64 left = maxSize;
        while (left > 0) {
            // 150000 bytes go out as segments of 65535, 65535 and 18930.
            const unsigned chunk = unsigned(qMin<qint64>(left, 65535));
            d->st.ctx(QStringLiteral("Blob değeri yazılamadı"));
            d->blob->putSegment(&d->st, chunk, data);
            data += chunk;
            left -= chunk;
        }
    } catch (const FbError& e) {
        setErrorString(e.message());
        return -1;
    }
    d->done += maxSize;
    return maxSize;
}

} // namespace fb
