#include "core/db/KitaplikSorgu.h"

#include "core/db/AnaVeritabani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace Kitaplik {

QString AnaVeritabaniYokMetni() {
    return QStringLiteral("Ana veritabanı tanımlı değil. Programa devam edilemez.");
}

TAnaSorgu::TAnaSorgu(const QString& Sql, bool Yazma) : fYazma(Yazma) {
    fb::Database* db = MurvaDB::AnaVeritabani;
    if (!db) {
        MurvaDB::DuzMesaj(AnaVeritabaniYokMetni());
        throw EAnaVeritabaniYok(AnaVeritabaniYokMetni());
    }
    fIslem = std::make_unique<fb::Transaction>(db);
    fIslem->TRParams = Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams();
    fKomut = std::make_unique<fb::Statement>(db, fIslem.get());
    fKomut->SetSQL(Sql);
}

TAnaSorgu::~TAnaSorgu() {
    try {
        if (fKomut && fKomut->Open()) fKomut->Close();
        fKomut.reset();
        if (fIslem && fIslem->InTransaction()) {
            if (fYazma)
                fIslem->Rollback();
            else
                fIslem->Commit();
        }
    } catch (...) {
        // Releasing must not throw; the transaction ends with its connection at the latest.
    }
}

void TAnaSorgu::ParametreVer(const char* Ad, const Variant& Deger) {
    fb::Param* p = fKomut->ParamByName(QString::fromLatin1(Ad));
    if (!p)
        throw MurvaDB::EVeriKatmaniHatasi(
            QStringLiteral("Sorguda %1 parametresi yok.").arg(QString::fromLatin1(Ad)));
    p->SetAsVariant(Deger);
}

void TAnaSorgu::Calistir() {
    MurvaDB::SonSQLMetni = fKomut->SQL();
    fIslem->EnsureStarted();
    fKomut->ExecQuery();
}

bool TAnaSorgu::SatirVar() const {
    return fKomut->Open() && !fKomut->Eof();
}

bool TAnaSorgu::Sonraki() {
    return fKomut->Next();
}

void TAnaSorgu::Onayla() {
    if (fIslem->InTransaction()) fIslem->Commit();
}

fb::Field* TAnaSorgu::Alan(const char* Ad) const {
    return fKomut->FieldByName(QString::fromLatin1(Ad));
}

Variant TAnaSorgu::Deger(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return Variant::null();
    return f->AsVariant();
}

QString TAnaSorgu::Metin(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return QString();
    return f->AsString();
}

int32_t TAnaSorgu::Tamsayi(const char* Ad) const {
    return Donusumler::VarTamsayiDef(Deger(Ad));
}

Currency TAnaSorgu::Para(const char* Ad) const {
    return Donusumler::VarParaDef(Deger(Ad));
}

double TAnaSorgu::Ondalik(const char* Ad) const {
    return Donusumler::VarDoubleDef(Deger(Ad));
}

TDateTime TAnaSorgu::Tarih(const char* Ad) const {
    fb::Field* f = Alan(Ad);
    if (!f || f->IsNull()) return TDateTime();
    try {
        return f->AsDateTime();
    } catch (const Exception&) {
        return TDateTime();
    }
}

std::unique_ptr<TAnaSorgu> AnaSorguCalistir(const QString& Sql, TSorguParametreleri Parametreler,
                                            bool Yazma) {
    auto s = std::make_unique<TAnaSorgu>(Sql, Yazma);
    for (const auto& [ad, deger] : Parametreler)
        s->ParametreVer(ad, deger);
    s->Calistir();
    return s;
}

void AnaSorguSerbest(std::unique_ptr<TAnaSorgu>& Sorgu) {
    Sorgu.reset();
}

namespace Ic {

fb::Database& AnaVeritabaniGerekli() {
    if (!MurvaDB::AnaVeritabani) {
        MurvaDB::DuzMesaj(AnaVeritabaniYokMetni());
        throw EAnaVeritabaniYok(AnaVeritabaniYokMetni());
    }
    return *MurvaDB::AnaVeritabani;
}

std::unique_ptr<TAnaSorgu> KayitSorgusu(const char* Tablo, const char* Sutun, bool TamsayiSutun,
                                        const QString& Anahtar, const QString& Ek,
                                        TSorguParametreleri EkParametreler) {
    Variant deger(Anahtar);
    if (TamsayiSutun) {
        int32_t sayi = 0;
        if (!AnahtarTamsayi(Anahtar, sayi)) return nullptr;
        deger = Variant(int(sayi));
    }
    auto s = std::make_unique<TAnaSorgu>(QStringLiteral("SELECT FIRST 1 * FROM %1 WHERE %2 = :ANAHTAR%3")
                                             .arg(QString::fromLatin1(Tablo), QString::fromLatin1(Sutun),
                                                  Ek.isEmpty() ? QString() : QStringLiteral(" AND ") + Ek),
                                         false);
    s->ParametreVer("ANAHTAR", deger);
    for (const auto& [ad, d] : EkParametreler)
        s->ParametreVer(ad, d);
    s->Calistir();
    return s;
}

QString AnahtarMetni(const Variant& Anahtar) {
    if (Anahtar.isNull() || Anahtar.isEmpty()) return QString();
    return Donusumler::VarMetin(Anahtar).trimmed();
}

bool AnahtarTamsayi(const QString& Anahtar, int32_t& Sonuc) {
    bool tamam = false;
    const int v = Anahtar.trimmed().toInt(&tamam);
    if (tamam) Sonuc = v;
    return tamam;
}

bool TamT(const QString& Metin) {
    return Metin == QStringLiteral("T");
}

QString GizliSutun(const TAnaSorgu& Sorgu, const char* Tablo, const char* Sutun) {
    const QString saklanan = Sorgu.Metin(Sutun);
    bool degisti = false;
    const QString korunan = GizliDegerKoru(saklanan, degisti);
    if (!degisti) return korunan;
    try {
        // Only while the column still holds the value read: a password changed meanwhile stays.
        auto y = AnaSorguCalistir(
            QStringLiteral("UPDATE %1 SET %2 = :YENI WHERE ID = :ID AND %2 = :ESKI")
                .arg(QString::fromLatin1(Tablo), QString::fromLatin1(Sutun)),
            {{"YENI", Variant(korunan)}, {"ID", Sorgu.Deger("ID")}, {"ESKI", Variant(saklanan)}}, true);
        y->Onayla();
    } catch (const fb::FbError& e) {
        if (!(e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::Deadlock) ||
              e.HasCode(fb::gds::UpdateConflict)))
            throw;
    }
    return korunan;
}

} // namespace Ic

} // namespace Kitaplik
