#include "modules/documents/EFaturaGorunumu.h"

#include "core/db/VeriKatmani.h"
#include "einvoice/integration/EFaturaGorunumleri.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/os/TempFolder.h"
#include "platform/types/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace OrtakIslemler {

namespace {

QString GorunumKlasoru() {
    try {
        return os::privateTempFolder();
    } catch (const std::runtime_error& e) {
        throw Exception(QString::fromStdString(e.what()));
    }
}

} // namespace

bool FaturaXMLGoster(fb::Database& Db, const QString& UUID, bool EArsiv, const TDosyaAc& Ac,
                     const QString& Klasor) {
    // The key form is upper case; a draft keeps the lower case the document screen gave it.
    const QString anahtar = UUID.trimmed().left(36);
    if (anahtar.isEmpty()) return false;
    int id = 0;
    QString metin;
    {
        OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
        auto q =
            YeniKomut(Db, okuma.Tr,
                      QStringLiteral("SELECT FIRST 1 ID, XML FROM EFATURA WHERE UUID IN (:BUYUK, :KUCUK) "
                                     "ORDER BY ID"));
        q->ParamByName(QStringLiteral("BUYUK"))->SetAsString(anahtar.toUpper());
        q->ParamByName(QStringLiteral("KUCUK"))->SetAsString(anahtar.toLower());
        q->ExecQuery();
        if (!q->Eof()) {
            id = q->FieldByName(QStringLiteral("ID"))->AsInteger();
            metin = q->FieldByName(QStringLiteral("XML"))->AsString();
        }
        q->Close();
    }
    if (id == 0 || metin.trimmed().isEmpty()) return false;
    // Each view in a folder of its own inside the user's private temporary folder, removed after.
    std::unique_ptr<QTemporaryDir> ozel;
    if (Klasor.isEmpty()) {
        ozel = std::make_unique<QTemporaryDir>(
            QDir(GorunumKlasoru()).filePath(QStringLiteral("gorunum-XXXXXX")));
        if (!ozel->isValid())
            throw Exception(QStringLiteral("Görünüm klasörü oluşturulamadı: ") + ozel->errorString());
    }
    const QString dosya =
        EFaturaGorunumleri::FaturaXMLGorunumuYaz(metin, id, ozel ? ozel->path() : Klasor, EArsiv);
    if (!QFileInfo::exists(dosya)) return false;
    {
        // Only a new row becomes read: a row already transferred into the books keeps that mark.
        TSorguKapsami::TYazma yazma(Db);
        auto w = YeniKomut(
            Db, yazma.Tr,
            QStringLiteral("UPDATE EFATURA SET FATURA_DURUMU = 0 WHERE ID = :ID AND FATURA_DURUMU = 1"));
        w->ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        w->ExecQuery();
        yazma.Onayla();
    }
    return Ac && Ac(dosya);
}

} // namespace OrtakIslemler
