/*
 * Opens the shared data module's report data sets on a record's key. An opener takes the module
 * from OrtakVeri, closes its data set if it is open, sets the select or keeps the one it holds,
 * binds the key and ends in VeriKumesiAc. The journal and member list openers go a step further
 * and copy the rows into in-memory tables, adding names and sums read elsewhere. The data sets are
 * shared state: RaporUyeBilgileri, for one, serves three openers, and the last call decides what
 * it holds.
 */
#include "modules/documents/RaporAcicilari.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Ortak.h"
#include "modules/documents/OrtakVeri.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <stdexcept>

namespace OrtakIslemler {

// The select must be set and its parameters bound before this call. The text is stored ahead of
// Open, so a statement that fails while opening is already recorded; it holds the parameter names,
// not the bound values.
void VeriKumesiAc(fb::FbDataSet& Ds) {
    Kitaplik::Oturum().SonSQLMetni = Ds.SelectSQL;
    Ds.Open();
}

// A call made too early ends in an exception here instead of going through a null pointer.
TOrtak& OrtakVeri() {
    if (!Ortak) throw std::logic_error("the shared data module is not made yet");
    return *Ortak;
}

namespace {

// Closes the data set, selects every column of the table's row with the key and opens it.
void tekKayitAc(fb::FbDataSet& Ds, const QString& Tablo, const QString& Anahtar, const Variant& Deger) {
    // Closed first, so that the open at the end runs the new select with the new key instead of
    // leaving the former record's rows in place.
    if (Ds.Active()) Ds.Close();
    // Table and column names cannot be SQL parameters, so they go into the text and must come from
    // the code, never from input; only the key's value is bound. "CARI" and "KODU" give SELECT *
    // FROM CARI WHERE KODU = :ANAHTAR.
    Ds.SelectSQL = QStringLiteral("SELECT * FROM %1 WHERE %2 = :ANAHTAR").arg(Tablo, Anahtar);
    Ds.ParamByName(QStringLiteral("ANAHTAR"))->SetAsVariant(Deger);
    VeriKumesiAc(Ds);
}

// The member table's columns for the report data sets: every column but the member's internet
// password (stored hashed, it has no place in a report a designer can print or mail).
QString uyeSutunlari(fb::FbDataSet& Ds) {
    fb::Database* db = Ds.GetDatabase();
    if (!db) return QStringLiteral("*");
    fb::Transaction tr(db);
    tr.StartTransaction();
    fb::Statement st(db, &tr);
    // The columns are asked from the database's own catalogue, so a column added to UYE reaches
    // the reports without a change here. The catalogue pads names with blanks, hence the TRIM
    // before they are quoted.
    st.SetSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                             "'UYE' AND RDB$FIELD_NAME <> 'INT_SIFRESI' ORDER BY RDB$FIELD_POSITION"));
    st.ExecQuery();
    QStringList adlar;
    // Names are quoted so that reserved words and lower-case names stay valid in the select; a
    // quote inside a name is doubled, so A"B becomes "A""B".
    for (; !st.Eof(); st.Next())
        adlar << QLatin1Char('"') + st.Fields(0)->AsString().replace(u'"', QStringLiteral("\"\"")) +
                     QLatin1Char('"');
    st.Close();
    tr.Commit();
    return adlar.isEmpty() ? QStringLiteral("*") : adlar.join(QStringLiteral(", "));
}

// The short form for text keys. Plain literals select this overload; a key of another type goes to
// the one above with a Variant, as RaporServisAc does.
void tekKayitAc(fb::FbDataSet& Ds, const char* Tablo, const char* Anahtar, const QString& Deger) {
    tekKayitAc(Ds, QString::fromLatin1(Tablo), QString::fromLatin1(Anahtar), Variant(Deger));
}

} // namespace

void RaporCariAc(const QString& CariKodu) {
    if (CariKodu.isEmpty()) return;
    tekKayitAc(OrtakVeri().Raporlar.RaporCari, "CARI", "KODU", CariKodu);
    Kitaplik::TCariKaydi kayit;
    const bool var = Kitaplik::CariKaydiOku(CariKodu, 0, kayit);
    // A report mailed from the preview goes to this account, and to no one else's.
    MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
    // Must follow the clearing, which would otherwise wipe the recipients just set.
    if (var) Kitaplik::CariPostaAlicilariniAyarla(kayit);
}

// Unlike RaporCariAc, an empty code is not skipped here: the select runs with it and replaces the
// former rows. The preview's recipients are not touched.
void RaporCari2Ac(const QString& CariKodu) {
    tekKayitAc(OrtakVeri().Raporlar.RaporCari2, "CARI", "KODU", CariKodu);
}

void RaporBankaAc(const QString& BankaKodu) {
    tekKayitAc(OrtakVeri().Raporlar.RaporBanka, "BANKALAR", "KODU", BankaKodu);
}

void RaporKasaAc(const QString& KasaKodu) {
    tekKayitAc(OrtakVeri().Raporlar.RaporKasa, "KASA", "KASA_KODU", KasaKodu);
}

void RaporGiderAc(const QString& GiderKodu) {
    tekKayitAc(OrtakVeri().Raporlar.RaporGider, "GIDER", "KOD", GiderKodu);
}

void RaporGelirAc(const QString& GelirKodu) {
    tekKayitAc(OrtakVeri().Raporlar.RaporGelir, "GELIR", "KOD", GelirKodu);
}

void RaporServisAc(int ServisID) {
    tekKayitAc(OrtakVeri().Raporlar.dsServis, QStringLiteral("TS_SERVIS"), QStringLiteral("ID"),
               Variant(ServisID));
}

void RaporUrunAc(const QString& UrunKodu) {
    tekKayitAc(OrtakVeri().Raporlar.dsUrunDetaylari, "TS_URUN", "URUN_KODU", UrunKodu);
}

// Does not use tekKayitAc, because that selects every column and the password column has to stay
// out.
void RaporUyeBilgileriAc(int UyeNo) {
    fb::FbDataSet& d = OrtakVeri().Raporlar.RaporUyeBilgileri;
    if (d.Active()) d.Close();
    d.SelectSQL = QStringLiteral("SELECT %1 FROM UYE WHERE UY_UYE_NO = :ANAHTAR").arg(uyeSutunlari(d));
    d.ParamByName(QStringLiteral("ANAHTAR"))->SetAsInteger(UyeNo);
    VeriKumesiAc(d);
}

void RaporAktifUyelerAc() {
    fb::FbDataSet& d = OrtakVeri().Raporlar.RaporUyeBilgileri;
    if (d.Active()) d.Close();
    // A null in UY_UYLIKTEN_CIKTI does not equal 'H', so such a member is not listed.
    d.SelectSQL = QStringLiteral("SELECT %1 FROM UYE WHERE UY_UYLIKTEN_CIKTI = 'H' ORDER BY UY_OZELKOD1, "
                                 "UY_OZELKOD2, NC_ADI, NC_SOYADI")
                      .arg(uyeSutunlari(d));
    VeriKumesiAc(d);
}

void RaporUyeHareketleriAc(int UyeNo) {
    fb::FbDataSet& d = OrtakVeri().Raporlar.RaporUyeHareketleri;
    if (d.Active()) d.Close();
    // The comparison with 66 is also not true for a null ISLEM_KODU, so a row without a kind is
    // left out along with the deleted ones.
    d.SelectSQL = QStringLiteral("SELECT * FROM ISLEMLER WHERE UYE_NO = :UYE_NO AND TABLO_KODU = 34 AND "
                                 "ISLEM_KODU <> 66 ORDER BY TARIH");
    d.ParamByName(QStringLiteral("UYE_NO"))->SetAsString(QString::number(UyeNo));
    VeriKumesiAc(d);
}

// The select is not set here: the data set brings its own, which must have an ISLEMID parameter.
void RaporIslemListesiAc(int IslemID) {
    TOrtak& o = OrtakVeri();
    o.Lookuplar.LookupVerileriniYenile(lbOzelKodlar); // new special codes print with their names
    fb::FbDataSet& d = o.Raporlar.RaporIslemListe;
    if (d.Active()) d.Close();
    d.ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
    VeriKumesiAc(d);
}

// Works in two stages: the voucher's lines are read into dsYevmiyeYazdir, then copied one by one
// into memYevmiyeKaydi, where the account name is added. A document without lines leaves the
// in-memory table open and empty.
void RaporYevmiyeAc(int IslemID) {
    TOrtak& o = OrtakVeri();
    fb::FbDataSet& d = o.dsYevmiyeYazdir;
    if (d.Active()) d.Close();
    d.SelectSQL = QStringLiteral("SELECT * FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID ORDER BY ID");
    d.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    VeriKumesiAc(d);
    TMemData& m = o.Raporlar.memYevmiyeKaydi;
    if (m.Active()) m.Close();
    m.Open();
    // Emptied before the copy, so that lines of a voucher printed earlier cannot mix with this
    // one's.
    m.EmptyTable();
    for (d.First(); !d.Eof(); d.Next()) {
        m.Append();
        // These columns must exist under the same name in both the select's result and the
        // in-memory table.
        for (const char* a : {"ISLEM_ID", "BELGE_NO", "TARIH", "HESAP_KODU", "ACIKLAMA", "BORC", "ALACAK",
                              "TCKIMLIK", "ISLEM_TURU"}) {
            TField* kaynak = d.FieldByName(QString::fromLatin1(a));
            TField* hedef = m.FieldByName(QString::fromLatin1(a));
            // A null is not copied, so the field of the new row stays unset rather than becoming
            // an empty text or a zero.
            if (kaynak->IsNull()) continue;
            // Text is cut to the target field's length, as the journal's column may be longer;
            // other types are passed on as they are.
            if (hedef->DataType() == ftString)
                hedef->SetAsString(kaynak->AsString().left(hedef->Size()));
            else
                hedef->SetAsVariant(kaynak->AsVariant());
        }
        Kitaplik::THesapPlaniKaydi hesap;
        const bool var =
            Kitaplik::HesapPlaniKaydiOku(d.FieldByName(QStringLiteral("HESAP_KODU"))->AsString(), hesap);
        // A line whose account is not in the chart still prints, with the fixed warning text in
        // place of the name, so the voucher stays complete.
        m.FieldByName(QStringLiteral("HESAP_ADI"))
            ->SetAsString(var ? hesap.ADI.left(60) : TanimsizHesapKoduMetni);
        m.Post();
    }
}

// Runs on DataSetOrtak, which is closed at the start and at the end. A caller must not be walking
// through that data set itself; RaporUyeListesiDoldur can call this inside its loop because it
// reads from another one.
void UyeHesapOzetiMetni(int UyeNo, TUyeBakiyeBilgileri& Bilgi) {
    Bilgi = {};
    fb::FbDataSet& d = OrtakVeri().DataSetOrtak;
    if (d.Active()) d.Close();
    // A deleted document (kind 66) neither accrues nor pays.
    d.SelectSQL =
        QStringLiteral("SELECT BELGE_NO, KOD, ACIKLAMA, TARIH, BORC, ALACAK FROM ISLEMLER WHERE UYE_NO = "
                       ":UyeNo AND TABLO_KODU = 34 AND ISLEM_KODU <> 66 ORDER BY TARIH, ID");
    d.ParamByName(QStringLiteral("UyeNo"))->SetAsString(QString::number(UyeNo));
    VeriKumesiAc(d);
    const QString satirSonu = QStringLiteral("\r\n");
    for (d.First(); !d.Eof(); d.Next()) {
        const Currency borc = d.FieldByName(QStringLiteral("BORC"))->AsCurrency();
        const Currency alacak = d.FieldByName(QStringLiteral("ALACAK"))->AsCurrency();
        // Debit and credit are tested separately, so a row carrying both appears in both texts and
        // both sums. Zero and negative amounts are neither listed nor summed.
        if (borc > Currency()) {
            Bilgi.Tahakkuklar += d.FieldByName(QStringLiteral("KOD"))->AsString() + u' ' +
                                 SysUtils::CurrToStr(borc) + satirSonu;
            Bilgi.Odenecek += borc;
        }
        if (alacak > Currency()) {
            Bilgi.Tahsilatlar += SysUtils::DateToStr(d.FieldByName(QStringLiteral("TARIH"))->AsDateTime()) +
                                 u'-' + d.FieldByName(QStringLiteral("BELGE_NO"))->AsString() +
                                 QStringLiteral("   ") + SysUtils::CurrToStr(alacak) + satirSonu;
            Bilgi.Odenen += alacak;
        }
    }
    d.Close();
    // Accruals of 100 and 50 with one payment of 120 give Odenecek 150, Odenen 120 and Borcu 30. A
    // member who paid more than was accrued gets a negative Borcu.
    Bilgi.Borcu = Bilgi.Odenecek - Bilgi.Odenen;
}

void RaporUyeListesiDoldur(const QString& UyeListesi, bool NumarayaGore) {
    TOrtak& o = OrtakVeri();
    QList<int> numaralar;
    // The first character is dropped whatever it is, so the leading separator is required: ",12,
    // 15,x" gives 12 and 15, while "12,15" would give 2 and 15.
    for (const QString& p : UyeListesi.mid(1).split(u',', Qt::SkipEmptyParts)) {
        bool tamam = false;
        const int n = p.trimmed().toInt(&tamam);
        if (tamam) numaralar << n;
    }
    fb::FbDataSet& d = o.Raporlar.RaporUyeBilgileri;
    if (d.Active()) d.Close();
    QStringList adlar;
    for (int i = 0; i < numaralar.size(); ++i)
        adlar << QStringLiteral(":N%1").arg(i);
    // Long lists in pieces: an IN list holds at most 1500 values.
    QStringList parcalar;
    // 1200 numbers make three pieces, N0 to N499, N500 to N999 and N1000 to N1199, joined by OR
    // below. A number given twice still brings its member once.
    for (int i = 0; i < adlar.size(); i += 500)
        parcalar << QStringLiteral("UY_UYE_NO IN (%1)").arg(adlar.mid(i, 500).join(QStringLiteral(", ")));
    // With no usable number the condition is 1 = 0: the statement stays valid and opens an empty
    // data set, and the in-memory list ends up empty too.
    d.SelectSQL =
        QStringLiteral("SELECT %1 FROM UYE WHERE ").arg(uyeSutunlari(d)) +
        (parcalar.isEmpty() ? QStringLiteral("1 = 0") : parcalar.join(QStringLiteral(" OR "))) +
        (NumarayaGore ? QStringLiteral(" ORDER BY UY_UYE_NO")
                      : QStringLiteral(" ORDER BY UY_OZELKOD1 COLLATE PXW_TURK, UY_OZELKOD2, UY_OZELKOD3, "
                                       "UY_OZELKOD4, UY_OZELKOD5, UY_OZELKOD6, NC_ADI COLLATE PXW_TURK, "
                                       "NC_SOYADI COLLATE PXW_TURK"));
    // Binds by the same index that named the parameters, after the select is set, since the
    // parameters come from its text.
    for (int i = 0; i < numaralar.size(); ++i)
        d.ParamByName(QStringLiteral("N%1").arg(i))->SetAsInteger(numaralar[i]);
    VeriKumesiAc(d);

    TMemData& m = o.Raporlar.memUyeBakiyeListesi;
    if (m.Active()) m.Close();
    m.Open();
    m.EmptyTable();
    auto u = [&](const char* a) { return d.FieldByName(QString::fromLatin1(a)); };
    // Writes a text cut to the field's length, so the in-memory table's field sizes decide how
    // much is printed.
    auto yaz = [&](const char* a, const QString& v) {
        TField* f = m.FieldByName(QString::fromLatin1(a));
        f->SetAsString(v.left(f->Size()));
    };
    for (d.First(); !d.Eof(); d.Next()) {
        const int no = u("UY_UYE_NO")->AsInteger();
        TUyeBakiyeBilgileri b;
        // One more query for each member, so the time taken grows with the length of the list.
        UyeHesapOzetiMetni(no, b);
        m.Append();
        m.FieldByName(QStringLiteral("UYENO"))->SetAsInteger(no);
        if (!u("RESIM")->IsNull()) m.FieldByName(QStringLiteral("RESIM"))->SetAsBytes(u("RESIM")->AsBytes());
        yaz("ADISOYADI", u("NC_ADI")->AsString() + u' ' + u("NC_SOYADI")->AsString());
        yaz("TCKIMLIKNO", u("NC_TCKIMLIK")->AsString());
        QStringList adres;
        for (const char* a : {"AD_MAHALLE", "AD_BULVAR", "AD_CADDE", "AD_SOKAK", "AD_KAPINO", "AD_DAIRENO",
                              "AD_ILCE", "AD_IL"})
            adres << u(a)->AsString();
        yaz("ADRESI", adres.join(u' '));
        // The two summaries hold one line per accrual or payment and are written whole, without
        // the cut that yaz makes.
        m.FieldByName(QStringLiteral("TAHAKKUK"))->SetAsString(b.Tahakkuklar);
        m.FieldByName(QStringLiteral("ODEMELER"))->SetAsString(b.Tahsilatlar);
        m.FieldByName(QStringLiteral("BORCU"))->SetAsCurrency(b.Borcu);
        m.FieldByName(QStringLiteral("TOPLAMODENECEK"))->SetAsCurrency(b.Odenecek);
        m.FieldByName(QStringLiteral("TOPLAMODENEN"))->SetAsCurrency(b.Odenen);
        yaz("CEPTELEFONU", Donusumler::TelefonBicimle(u("AD_TELCEP1")->AsString()));
        yaz("EVTELEFONU", u("AD_TELEV1")->AsString());
        yaz("YERLESIM", u("AD_YERLESIM")->AsString());
        yaz("KANGRUBU", u("NC_KAN_GRUBU")->AsString());
        yaz("ANAADI", u("NC_ANA_ADI")->AsString());
        yaz("BABAADI", u("NC_BABA_ADI")->AsString());
        for (int i = 1; i <= 6; ++i) {
            const QString kod = d.FieldByName(QStringLiteral("UY_OZELKOD%1").arg(i))->AsString();
            Kitaplik::TGrupKaydi grup;
            // A blank code is not looked up, and a code without a group prints as an empty name.
            // The group kind is counted up from gtUyeOzelKod1, so the six kinds must have
            // consecutive values: i = 3 reads gtUyeOzelKod1 + 2.
            const bool var =
                !kod.trimmed().isEmpty() &&
                Kitaplik::GrupKaydiOku(Variant(kod), 1, TGrupTuru(int(gtUyeOzelKod1) + i - 1), grup);
            TField* f = m.FieldByName(QStringLiteral("OZELKOD%1").arg(i));
            f->SetAsString((var ? grup.GrupAdi : QString()).left(f->Size()));
        }
        yaz("UYELIK_GRUBU", u("UY_UYELIK_GRUBU")->AsString());
        // A missing date leaves the field unset, so no made-up date is printed.
        if (!u("NC_DOGUM_TARIHI")->IsNull())
            m.FieldByName(QStringLiteral("DOGUM_TARIHI"))->SetAsDateTime(u("NC_DOGUM_TARIHI")->AsDateTime());
        yaz("DOGUM_YERI", u("NC_DOGUM_YERI")->AsString());
        if (!u("UY_KARAR_TARIH")->IsNull())
            m.FieldByName(QStringLiteral("UYE_KARAR_TARIHI"))
                ->SetAsDateTime(u("UY_KARAR_TARIH")->AsDateTime());
        yaz("SULALESI", u("SULALESI_KUSAK")->AsString());
        m.Post();
    }
}

void IslemVeriKumeleriniKapat() {
    TOrtak& o = OrtakVeri();
    for (TDataSet* d : {static_cast<TDataSet*>(&o.dsIslem), static_cast<TDataSet*>(&o.dsIslemListesi)})
        if (d->Active()) d->Close();
}

void RaporVerileriniKapat() {
    TOrtak& o = OrtakVeri();
    // Only what is listed here gets closed, so a data set added to the module needs its own entry.
    // The common base type lets database and in-memory sets share the list.
    TDataSet* kumeler[] = {
        &o.Raporlar.RaporIslem,        &o.Raporlar.RaporIslemListe, &o.Raporlar.RaporCari,
        &o.Raporlar.RaporBanka,        &o.Raporlar.RaporKasa,       &o.Raporlar.RaporGrup,
        &o.Raporlar.RaporGider,        &o.Raporlar.RaporFirma,      &o.Raporlar.RaporGelir,
        &o.Raporlar.RaporCari2,        &o.Raporlar.RaporKasa2,      &o.Raporlar.RaporBanka2,
        &o.Raporlar.RaporUyeBilgileri, &o.Raporlar.RaporMemBelge};
    for (TDataSet* d : kumeler)
        if (d->Active()) d->Close();
}

} // namespace OrtakIslemler
