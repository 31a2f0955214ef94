#pragma once
// Private to the Firebird layer: the OO API, a status wrapper that raises FbError, small helpers.
#include "platform/firebird/FbError.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>

namespace fb {
class Database;
}

namespace fb::api {

Firebird::IMaster* master();
Firebird::IProvider* provider();
Firebird::IUtil* util();

// Turns a failed status into FbError with the program's context text.
FbError error(Firebird::IStatus* status, const QString& context);
[[noreturn]] void raise(Firebird::IStatus* status, const QString& context);

// Tells the database's owner, once per attachment, that its connection is gone.
void connectionLost(Database* db);

// Status wrapper for the OO API templates: a failed call throws FbError (context set by the caller).
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    static void checkException(Status* s) {
        if (s->dirty && (s->getState() & Firebird::IStatus::STATE_ERRORS)) s->raiseNow();
    }
    // Context of the next error ("Sorgu hazırlanamadı"); kept until changed.
    Status& ctx(const QString& context) {
        fContext = context;
        return *this;
    }
    const QString& context() const { return fContext; }
    // The database whose attachment the calls use: a lost connection is told to it.
    Status& database(Database* db) {
        fDb = db;
        return *this;
    }

private:
    [[noreturn]] void raiseNow();
    QString fContext;
    Database* fDb = nullptr;
};

// An IXpbBuilder that is disposed with the object.
class Xpb {
public:
    Xpb(unsigned kind);
    ~Xpb();
    Xpb(const Xpb&) = delete;
    Xpb& operator=(const Xpb&) = delete;
    Xpb& tag(unsigned char t);
    Xpb& str(unsigned char t, const QByteArray& s);
    Xpb& integer(unsigned char t, int v);
    unsigned length();
    const unsigned char* buffer();

private:
    Status fStatus;
    Firebird::IXpbBuilder* fXpb = nullptr;
};

// Releases an interface at the end of a scope unless taken.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : fPtr(p) {}
    ~Ref() { reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : fPtr(o.fPtr) { o.fPtr = nullptr; }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            reset();
            fPtr = o.fPtr;
            o.fPtr = nullptr;
        }
        return *this;
    }
    void reset(T* p = nullptr) {
        if (fPtr) fPtr->release();
        fPtr = p;
    }
    T* get() const { return fPtr; }
    T* operator->() const { return fPtr; }
    explicit operator bool() const { return fPtr != nullptr; }
    T* take() {
        T* p = fPtr;
        fPtr = nullptr;
        return p;
    }

private:
    T* fPtr = nullptr;
};

} // namespace fb::api
