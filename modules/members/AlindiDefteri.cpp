/*
 * Keeps the register of receipt books in UYEALINDIDEFTER. Single records are read and saved
 * through the helpers of DernekDefteri, and the list runs its own query, but both turn a row into
 * a record with the same SatirOku. A save replaces the row, so a book's ID changes with it. The
 * states are group codes looked up in GRUPLAR under one group kind.
 */
#include "modules/members/AlindiDefteri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/members/DernekDefteri.h"
#include "modules/members/UyeSatirSilme.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace AlindiDefteri {

namespace {

const QString kTablo = QStringLiteral("UYEALINDIDEFTER");

using DernekDefteri::GunOku;

// An empty date is written as NULL, which GunOku reads back as empty; other dates lose their time
// of day.
void TarihYaz(fb::Param* P, TDateTime T) {
    if (T.isEmpty())
        P->SetAsVariant(Variant::null());
    else
        P->SetAsDate(DernekDefteri::Gun(T));
}

// Needs the columns of the table itself in the result. DurumAdi is not filled here, because the
// single read has no DURUM_ADI column; Defter adds it.
TAlindiKaydi SatirOku(fb::Statement& q) {
    const auto s = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TAlindiKaydi k;
    k.ID = s("ID")->AsInteger();
    k.MakbuzNo = s("MAKBUZ_NO")->AsInteger();
    k.BaslamaNo = s("BASLAMA_NO")->AsString().trimmed();
    k.BitisNo = s("BITIS_NO")->AsString().trimmed();
    k.Serisi = s("SERISI")->AsString().trimmed();
    k.BosTeslimAdiSoyadi = s("BOS_TES_ADISOYADI")->AsString().trimmed();
    k.BosTeslimTarihi = GunOku(s("BOS_TES_TARIH"));
    k.KullanilmisTeslimAdiSoyadi = s("KUL_TES_ADISOYADI")->AsString().trimmed();
    k.KullanilmisTeslimTarihi = GunOku(s("KUL_TES_TARIH"));
    k.Aciklamalar = s("ACIKLAMALAR")->AsString();
    k.IlkTarih = GunOku(s("ILK_TARIH"));
    k.SonTarih = GunOku(s("SON_TARIH"));
    k.Durum = s("DURUM")->AsString().trimmed();
    k.ToplamTutar = AlanOkuma::Para(s("TOPLAM_TUTAR"));
    return k;
}

int Sayi(const QString& Metin) {
    return Donusumler::MetniTamsayiyaCevir(Metin.trimmed());
}

} // namespace

// The first and last numbers are held as text and turned into numbers just for this test. The
// order of the tests decides which caption is returned when several are missing.
QString Eksik(const TAlindiKaydi& k) {
    if (k.MakbuzNo <= 0) return QStringLiteral("Makbuz No");
    if (Sayi(k.BaslamaNo) <= 0) return QStringLiteral("Başlangıç No.");
    if (Sayi(k.BitisNo) <= 0) return QStringLiteral("Bitiş No.");
    return {};
}

// Does not ask Eksik itself, so the caller has to do that first. The new ID is assigned after the
// replacement has returned: if that throws, the record still carries its old ID. Copies of the old
// ID held elsewhere no longer find the book after a save.
void Kaydet(fb::Database& Db, TAlindiKaydi& k) {
    k.ID = DernekDefteri::SatiriDegistir(
        Db, kTablo, k.ID,
        QStringLiteral(
            "INSERT INTO UYEALINDIDEFTER (MAKBUZ_NO, BASLAMA_NO, BITIS_NO, SERISI, BOS_TES_ADISOYADI, "
            "BOS_TES_TARIH, KUL_TES_ADISOYADI, KUL_TES_TARIH, ACIKLAMALAR, ILK_TARIH, SON_TARIH, DURUM, "
            "TOPLAM_TUTAR) VALUES (:MAKBUZ_NO, :BASLAMA_NO, :BITIS_NO, :SERISI, :BOS_AD, :BOS_TARIH, "
            ":KUL_AD, "
            ":KUL_TARIH, :ACIKLAMALAR, :ILK_TARIH, :SON_TARIH, :DURUM, :TOPLAM) RETURNING ID"),
        [&k](fb::Statement& st) {
            const auto p = [&st](const char* Ad) { return st.ParamByName(QString::fromLatin1(Ad)); };
            p("MAKBUZ_NO")->SetAsInteger(k.MakbuzNo);
            // The short texts are trimmed before they are cut, so that leading blanks do not use
            // up the length. ACIKLAMALAR is stored whole and untrimmed.
            p("BASLAMA_NO")->SetAsString(k.BaslamaNo.trimmed().left(20));
            p("BITIS_NO")->SetAsString(k.BitisNo.trimmed().left(20));
            p("SERISI")->SetAsString(k.Serisi.trimmed().left(10));
            p("BOS_AD")->SetAsString(k.BosTeslimAdiSoyadi.trimmed().left(30));
            TarihYaz(p("BOS_TARIH"), k.BosTeslimTarihi);
            p("KUL_AD")->SetAsString(k.KullanilmisTeslimAdiSoyadi.trimmed().left(30));
            TarihYaz(p("KUL_TARIH"), k.KullanilmisTeslimTarihi);
            p("ACIKLAMALAR")->SetAsString(k.Aciklamalar);
            TarihYaz(p("ILK_TARIH"), k.IlkTarih);
            TarihYaz(p("SON_TARIH"), k.SonTarih);
            p("DURUM")->SetAsString(k.Durum.trimmed().left(20));
            p("TOPLAM")->SetAsCurrency(k.ToplamTutar);
        });
}

// Without a row of that ID the record stays as constructed, with ID -1, and saving it would add a
// new book.
TAlindiKaydi Oku(fb::Database& Db, int ID) {
    TAlindiKaydi k;
    DernekDefteri::SatirOku(Db, kTablo, ID, [&k](fb::Statement& q) { k = SatirOku(q); });
    return k;
}

bool Sil(fb::Database& Db, int ID) {
    return UyeSatirSilme::IdIleSil(Db, kTablo, ID);
}

// The row callback runs just when the query finds a row, so reaching it is the answer. The code is
// trimmed as Kaydet trims it.
bool DurumVar(fb::Database& Db, const QString& Kod) {
    bool var = false;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT FIRST 1 1 FROM GRUPLAR WHERE GRUP_TURU = :TUR AND GRUP_KODU = :KOD"),
        [&Kod](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(gtAlindiDefterSonDurum);
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
        },
        [&var](fb::Statement&) { var = true; });
    return var;
}

// Each limit has its own default: 5 and 0 list books 5 to 10000, so a book numbered 10001 needs an
// explicit end. A start above the end gives an empty list.
std::vector<TAlindiKaydi> Defter(fb::Database& Db, int Ilk, int Son) {
    if (Ilk <= 0) Ilk = 1;
    if (Son <= 0) Son = 10000;
    std::vector<TAlindiKaydi> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT A.*, (SELECT FIRST 1 G.GRUP_ADI FROM GRUPLAR G WHERE G.GRUP_TURU = :TUR AND "
                       "G.GRUP_KODU = A.DURUM) AS DURUM_ADI FROM UYEALINDIDEFTER A WHERE A.MAKBUZ_NO "
                       "BETWEEN :ILK AND :SON ORDER BY A.MAKBUZ_NO, A.ID"),
        [Ilk, Son](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(gtAlindiDefterSonDurum);
            q.ParamByName(QStringLiteral("ILK"))->SetAsInteger(Ilk);
            q.ParamByName(QStringLiteral("SON"))->SetAsInteger(Son);
        },
        [&r](fb::Statement& q) {
            TAlindiKaydi k = SatirOku(q);
            k.DurumAdi = q.FieldByName(QStringLiteral("DURUM_ADI"))->AsString().trimmed();
            r.push_back(k);
        });
    return r;
}

} // namespace AlindiDefteri
