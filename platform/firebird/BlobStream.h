#pragma once
// A blob read or written in segments, as a sequential QIODevice (large blobs stay out of memory).
#include <QIODevice>
#include <cstdint>
#include <memory>

namespace fb {

class Database;
class Transaction;

class BlobStream : public QIODevice {
    Q_OBJECT
public:
    // The transaction defaults to the database's default update transaction for writing and its
    // default transaction for reading; it is started when needed.
    explicit BlobStream(Database* db, Transaction* tr = nullptr, QObject* parent = nullptr);
    ~BlobStream() override;

    // Opens the blob of `blobId` (SqlVar::BlobId) for reading.
    void OpenRead(uint64_t blobId);
    // Creates a new blob; after close() its id is BlobId(), to be given to a parameter.
    void OpenWrite();
    uint64_t BlobId() const;

    bool isSequential() const override { return true; }
    qint64 size() const override; // total length of a blob open for reading
    qint64 bytesAvailable() const override;
    void close() override; // throws FbError when the blob cannot be closed

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fb
