#pragma once
// The transaction of a save and what tells its outcome: how it starts, which errors let the whole
// save be done again, and the refusal when another workstation held the rows too long.
#include "platform/types/Exception.h"

#include <QString>
#include <QStringList>

namespace fb {
class FbError;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// Another workstation held the document, or its number series, for longer than the wait time.
class EBelgeMesgul : public Exception {
public:
    using Exception::Exception;
};
// Its text for a document.
QString BelgeMesgulMesaji();

// The parameters of a save's transaction: read committed, waiting up to BeklemeSuresiMs for rows
// another save holds.
QStringList KayitIslemiParametreleri(int BeklemeSuresiMs);
// The parameters of a save that sees one moment (a snapshot) throughout, waiting up to
// BeklemeSuresiMs for rows another save holds.
QStringList AnlikKayitParametreleri(int BeklemeSuresiMs);
// Starts a save's transaction with the read-committed parameters.
void KayitIslemiBaslat(fb::Transaction& Tr, int BeklemeSuresiMs);
// The error of a row another save held or changed meanwhile: the whole save may be done again.
bool KayitCakismasi(const fb::FbError& e);

} // namespace OrtakIslemler
