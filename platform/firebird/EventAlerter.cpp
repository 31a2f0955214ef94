/*
 * Waits for posted database events in blocks of names and turns the engine's running counts into
 * "posted n times" calls of the handler. The engine answers on a thread of its own; the callback
 * copies the answer and posts it to a receiver object, so all work on the blocks runs on the
 * receiver's thread. One answer uses up one request, so each delivery stores the new counts,
 * queues the block again and only then calls the handler. The receiver pointer, guarded by a
 * mutex, is the switch that turns late answers away once unregistering has begun.
 */
#include "platform/firebird/EventAlerter.h"
#include "platform/firebird/Internal.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <atomic>

namespace fb {

using namespace Firebird;

namespace {

// The event parameter block: version, then per name its length, the name and a 4-byte count.
QByteArray eventBlock(const QStringList& names) {
    // The name "AB" gives the 8 bytes 1, 2, 'A', 'B', 0, 0, 0, 0. The length takes one byte, so a
    // name may hold at most 255 UTF-8 bytes; RegisterEvents checks that beforehand.
    QByteArray b;
    b.append(char(1) /* EPB_version1 */);
    for (const QString& n : names) {
        const QByteArray u = n.toUtf8();
        b.append(char(u.size()));
        b.append(u);
        b.append(4, '\0');
    }
    return b;
}

// Counts of the block, in the order of the names.
QList<quint32> countsOf(const QByteArray& block) {
    // Starts behind the version byte and steps over each name by its length. Counts are
    // little-endian whatever the machine: the bytes 44, 1, 0, 0 give 44 + 256 = 300. A block cut
    // short ends the list early, so callers must compare sizes.
    QList<quint32> out;
    int p = 1;
    while (p < block.size()) {
        const int len = uchar(block[p]);
        p += 1 + len;
        if (p + 4 > block.size()) break;
        out << (quint32(uchar(block[p])) | quint32(uchar(block[p + 1])) << 8 |
                quint32(uchar(block[p + 2])) << 16 | quint32(uchar(block[p + 3])) << 24);
        p += 4;
    }
    return out;
}

// Shared by the alerter and its callbacks, because the client library may still hold a callback
// after the alerter has let go of it.
struct Shared {
    QMutex mutex;
    QObject* receiver = nullptr; // lives on the alerter's thread; null once unregistered
};

struct Block;

// Counted by reference and born with one reference, the block's own, which unregister gives back.
// The count is atomic because the library's threads and the alerter's may both change it.
class Callback final : public IEventCallbackImpl<Callback, ThrowStatusWrapper> {
public:
    Callback(std::shared_ptr<Shared> shared, std::function<void(QByteArray)> deliver)
        : fShared(std::move(shared)), fDeliver(std::move(deliver)) {}

    void addRef() override { ++fRefs; }
    int release() override {
        if (--fRefs == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

    // Runs on a thread of the client library.
    void eventCallbackFunction(unsigned length, const ISC_UCHAR* events) override {
        if (!length || !events) return; // cancelled
        QByteArray copy(reinterpret_cast<const char*>(events), qsizetype(length));
        // Held until the call is posted: unregister clears the pointer under the same lock before
        // it gives the receiver up, so the receiver cannot go between the test and the post.
        QMutexLocker lock(&fShared->mutex);
        if (!fShared->receiver) return;
        auto deliver = fDeliver;
        std::weak_ptr<Shared> weak = fShared;
        QMetaObject::invokeMethod(
            fShared->receiver,
            [weak, deliver, copy]() {
                // Unregistered between posting and delivery: the blocks are gone.
                const auto s = weak.lock();
                if (!s) return;
                {
                    // The lock ends before the delivery, since a handler may unregister, which
                    // takes this same non-recursive mutex and would wait for itself.
                    QMutexLocker l(&s->mutex);
                    if (!s->receiver) return;
                }
                deliver(copy);
            },
            Qt::QueuedConnection);
    }

private:
    std::atomic<int> fRefs{1};
    std::shared_ptr<Shared> fShared;
    std::function<void(QByteArray)> fDeliver;
};

} // namespace

struct EventAlerter::Impl : DbClient {
    EventAlerter* q = nullptr;
    Database* db = nullptr;
    std::shared_ptr<Shared> shared;
    std::unique_ptr<QObject> receiver;

    // Lives behind a unique_ptr because its callback keeps its plain address, which must not move
    // when the vector grows.
    struct Block {
        QStringList names;
        QByteArray buffer; // the counts last seen
        IEvents* events = nullptr;
        Callback* callback = nullptr;
        bool first = true; // the first answer only tells the current counts
    };
    std::vector<std::unique_ptr<Block>> blocks;
    api::Status st;

    void databaseClosing() override { unregister(); }
    // Clearing the pointer keeps the destructor and SetDatabase from reaching into the client list
    // of a database that is gone.
    void databaseDestroyed() override {
        unregister();
        db = nullptr;
        st.database(nullptr);
    }

    // Asks for one answer, given when the counts differ from those in the buffer. The zeros of a
    // new block therefore normally bring an answer at once, which serves as the baseline.
    void queue(Block& b) {
        st.ctx(QStringLiteral("Veritabanı olayları dinlenemedi"));
        b.events =
            db->impl()->attachment()->queEvents(&st, b.callback, unsigned(b.buffer.size()),
                                                reinterpret_cast<const unsigned char*>(b.buffer.constData()));
    }

    // The new counts go into the buffer before the block is queued again, so events posted in the
    // meantime still differ from it and are not lost. With 3 before and 5 now, the handler hears
    // 2.
    void delivered(Block* b, const QByteArray& result) {
        if (!b->callback) return; // unregistered meanwhile
        const QList<quint32> before = countsOf(b->buffer), after = countsOf(result);
        const bool first = b->first;
        b->first = false;
        b->buffer = result;
        if (b->events) {
            b->events->release();
            b->events = nullptr;
        }
        try {
            queue(*b);
        } catch (const FbError&) {
            // The attachment is gone; nothing more will come.
        }
        if (first || !q->OnEventAlert) return;
        // The handler may unregister (and so free the block): work on copies.
        QList<QPair<QString, int>> fired;
        for (int i = 0; i < b->names.size() && i < after.size() && i < before.size(); ++i) {
            // Unsigned arithmetic carries the difference over a wrap of the counter: from
            // 4294967295 to 1 is 2.
            const quint32 n = after[i] - before[i];
            if (n > 0) fired << qMakePair(b->names[i], int(n));
        }
        // Called through a copy, so the handler may replace OnEventAlert or unregister while it
        // runs; the rest of this batch is still reported.
        const auto handler = q->OnEventAlert;
        for (const auto& f : fired)
            handler(f.first, f.second);
    }

    // May be called at any time and repeatedly. The order matters: first late answers are shut
    // out, then requests are cancelled, and only then are the callbacks and blocks they use let
    // go.
    void unregister() {
        if (shared) {
            QMutexLocker lock(&shared->mutex);
            shared->receiver = nullptr;
        }
        for (auto& b : blocks) {
            if (b->events) {
                try {
                    // A status of its own, with no database set, so a cancel that fails on a dead
                    // connection is not reported as a lost one.
                    api::Status s;
                    b->events->cancel(&s); // releases on success
                } catch (...) {
                    b->events->release();
                }
                b->events = nullptr;
            }
            if (b->callback) {
                b->callback->release();
                b->callback = nullptr;
            }
        }
        blocks.clear();
        // Unregistering may happen inside a delivery on the receiver itself.
        if (receiver) receiver.release()->deleteLater();
        shared.reset();
    }
};

EventAlerter::EventAlerter(Database* db) : d(std::make_unique<Impl>()) {
    d->q = this;
    SetDatabase(db);
}

EventAlerter::~EventAlerter() {
    d->unregister();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
}

Database* EventAlerter::GetDatabase() const {
    return d->db;
}

// Registration does not move to the new database: RegisterEvents has to be called again. Setting
// the same database changes nothing and keeps the registration.
void EventAlerter::SetDatabase(Database* db) {
    if (db == d->db) return;
    d->unregister();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
    d->db = db;
    d->st.database(db);
    if (db) db->impl()->clients.append(d.get());
}

bool EventAlerter::Registered() const {
    return !d->blocks.empty();
}

// Does nothing while registered, so a changed Events list counts only after UnRegisterEvents.
// Blank and repeated names are dropped, and a list with no names left registers nothing without an
// error.
void EventAlerter::RegisterEvents() {
    if (Registered()) return;
    if (!d->db) throw FbError(text::noDatabase());
    d->db->impl()->attachment();
    QStringList names;
    for (const QString& n : Events)
        if (!n.trimmed().isEmpty() && !names.contains(n.trimmed())) names << n.trimmed();
    if (names.isEmpty()) return;
    // Measured in UTF-8 bytes, not letters: 128 times "ş" is 256 bytes and is refused. The test
    // comes before anything is created.
    for (const QString& n : names)
        if (n.toUtf8().size() > 255) throw FbError(QStringLiteral("Olay adı çok uzun: %1").arg(n));
    d->shared = std::make_shared<Shared>();
    d->receiver = std::make_unique<QObject>();
    d->shared->receiver = d->receiver.get();
    try {
        // A block carries at most 15 names.
        for (int i = 0; i < names.size(); i += 15) {
            // Twenty names make two blocks, of 15 and 5.
            auto b = std::make_unique<Impl::Block>();
            b->names = names.mid(i, 15);
            b->buffer = eventBlock(b->names);
            Impl::Block* raw = b.get();
            Impl* impl = d.get();
            b->callback = new Callback(
                d->shared, [impl, raw](const QByteArray& result) { impl->delivered(raw, result); });
            // Stored before it is queued, so that when queueing fails, unregister finds this block
            // too and releases its callback.
            d->blocks.push_back(std::move(b));
            d->queue(*raw);
        }
    } catch (...) {
        d->unregister();
        throw;
    }
}

void EventAlerter::UnRegisterEvents() {
    d->unregister();
}

} // namespace fb
