#pragma once
// Sending a saved e-document's draft (EFATURA, structure 0) through the firm's integrator, in three
// steps so that the database is only used on the thread that owns the connection: the draft read,
// the send (no database), and the answer stored: the row moved to the outbox with the number the
// integrator gave, that number written into the document's header and lines, and the document's
// journal voucher built again on it, all in one transaction.
#include "einvoice/integration/EFaturaGonderimi.h"

#include <QString>
#include <QStringList>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

struct TTaslakFatura {
    bool Var = false;   // a draft of that UUID was found
    int ID = 0;         // EFATURA.ID
    int FaturaTuru = 0; // 0 e-invoice, 1 e-archive
    QString UUID, TcVergiNo, Unvan, FaturaNo, Profil;
    QStringList Belge;                       // the stored document text
    QString SonKopya;                        // the integrator's final copy, when it could be had
    EFaturaGonderimi::TEArsivBilgisi EArsiv; // from the document header of the UUID
};

// The draft of the UUID (as the save stored it) with the header's e-archive fields.
TTaslakFatura TaslakFaturaOku(fb::Database& Db, const QString& UUID);
// Sends the draft by its kind: false with nothing sent for no draft or an unknown kind.
EntegratorBaglantisi::TBasitSonuc TaslakFaturaGonder(EntegratorBaglantisi::TEntegrasyon& Entegrasyon,
                                                     TTaslakFatura& Taslak);
// After the integrator's final copy of a sent draft (SonKopya; empty when it could not be had).
void SonKopyayiIndir(EntegratorBaglantisi::TEntegrasyon& Entegrasyon, TTaslakFatura& Taslak,
                     const EntegratorBaglantisi::TBasitSonuc& Sonuc);
// After a successful send, in one transaction: the row to the outbox (FATURA_NO: the first 16
// characters of the number, the stored one kept when none came back; XML: the final copy, else the
// sent text stays), the number into the document, and the document's voucher posted. When that
// transaction fails the row is still moved to the outbox on its own, so that a sent invoice never
// looks unsent, and the error is raised.
inline const QString GonderildiKayitHatasi = QStringLiteral(
    "Fatura entegratöre gönderildi; ancak sonucu kaydedilirken hata oluştu. Fatura giden kutusuna "
    "alındı, belge numarasını ve muhasebe kaydını kontrol ediniz.");
void GonderimSonucunuYaz(fb::Database& Db, const TTaslakFatura& Taslak,
                         const EntegratorBaglantisi::TBasitSonuc& Sonuc);
// BELGE_NO of the document header of the UUID and of all its lines.
void FaturaNoIslemeYaz(fb::Database& Db, fb::Transaction& Tr, const QString& UUID, const QString& FaturaNo);

} // namespace OrtakIslemler
