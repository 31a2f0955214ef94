/*
 * Stores, reads and deletes membership dues documents and member opening balances, and builds a
 * member's statement and balance from the posted lines. A save looks up the member, fills one
 * header plus its debit and credit lines in a TBelgeKaydi, and hands that to TBelgeZinciri, which
 * returns the document id. Work that must share that save's transaction is attached as the
 * IcAdimlar callback: the business-book row for receipts, the removal of stray rows for opening
 * balances. Balances and statements are summed from ISLEMLER, while Oku and AcilisBakiyesiOku take
 * the document fields from the ISLEMLISTE header.
 */
#include "modules/members/AidatBelgeleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

using namespace OrtakIslemler;

namespace AidatBelgeleri {

namespace {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;
using namespace AlanOkuma;

// Kosul is pasted into the SQL text, so it must be a fixed condition containing the :DEGER
// parameter; the searched value itself goes in through that parameter. When several members match,
// the lowest ID wins, and when none does the result stays default-constructed.
TUyeBilgisi UyeBul(fb::Database& Db, const char* Kosul, const Variant& Deger) {
    TUyeBilgisi u;
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 ID, UY_UYE_NO, NC_TCKIMLIK, NC_ADI, NC_SOYADI, NC_BABA_ADI, "
                              "UY_UYELIK_GRUBU, MUHASEBE_KODU FROM UYE WHERE ") +
               QString::fromLatin1(Kosul) + QStringLiteral(" ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("DEGER"))->SetAsVariant(Deger);
    o.Q.ExecQuery();
    if (!o.Q.Eof()) {
        u.ID = Tamsayi(o.Q, "ID");
        u.UyeNo = Tamsayi(o.Q, "UY_UYE_NO");
        u.TcKimlik = KirpikMetin(o.Q, "NC_TCKIMLIK");
        u.Adi = KirpikMetin(o.Q, "NC_ADI");
        u.Soyadi = KirpikMetin(o.Q, "NC_SOYADI");
        u.BabaAdi = KirpikMetin(o.Q, "NC_BABA_ADI");
        u.UyelikGrubu = KirpikMetin(o.Q, "UY_UYELIK_GRUBU");
        u.MuhasebeKodu = KirpikMetin(o.Q, "MUHASEBE_KODU");
    }
    return u;
}

// What a receipt's cash line needs from the KASA row: the account code and the account name. Both
// stay empty when the code is not found.
struct TKasa {
    QString MuhasebeKodu, Adi;
};
TKasa KasaOku(fb::Database& Db, const QString& Kod) {
    TKasa k;
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 KASA_ADI, MUHASEBE_KODU FROM KASA WHERE KASA_KODU = :KOD"));
    o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    o.Q.ExecQuery();
    if (!o.Q.Eof()) {
        k.Adi = KirpikMetin(o.Q, "KASA_ADI");
        k.MuhasebeKodu = KirpikMetin(o.Q, "MUHASEBE_KODU");
    }
    return k;
}

// Starts a posting line from the header's shared fields. Amounts, account code, account name, cash
// code and income code are not copied, so the caller sets those that apply. The header must be
// filled before this is called, since later changes to it do not reach the line.
TIslemKaydi Satir(const TIslemListesiKaydi& b, int TabloKodu) {
    TIslemKaydi s;
    IslemKaydiTemizle(s);
    s.ISLEM_KODU = b.ISLEM_KODU;
    s.TABLO_KODU = TabloKodu;
    s.TARIH = b.TARIH;
    s.VADE = b.VADE;
    s.UYE_NO = b.UYE_NO;
    s.KOD = b.KOD;
    s.BELGE_NO = b.BELGE_NO;
    s.ACIKLAMA = b.ACIKLAMA;
    return s;
}

void IsletmeSatirlariniSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    fb::Statement st(&Db, &Tr);
    st.SetSQL(QStringLiteral("DELETE FROM UYEISLETME WHERE ISLEM_ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    st.ExecQuery();
}

// Deletes the document's rows before inserting, so saving the same receipt again replaces its row
// instead of adding a second one. It runs in the caller's transaction, which keeps the delete and
// the insert together.
void IsletmeDefterineYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID, const TAidatBelgesi& b) {
    IsletmeSatirlariniSil(Db, Tr, IslemID);
    fb::Statement st(&Db, &Tr);
    st.SetSQL(
        QStringLiteral("INSERT INTO UYEISLETME (ISLEM_ID, ISLEM_TIPI, HESAP_KODU, TARIH, BELGE_NO, "
                       "ACIKLAMA, MATRAH, KDV, TOPLAM) VALUES (:ISLEM_ID, 0, '2 02', :TARIH, :BELGE_NO, "
                       ":ACIKLAMA, :TUTAR, 0, :TUTAR2)"));
    st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    st.ParamByName(QStringLiteral("TARIH"))->SetAsDate(b.Tarih);
    // The document number is cut to 20 characters and the description below to 80; the document's
    // own header keeps the full texts it was given.
    st.ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(b.BelgeNo.left(20));
    st.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(b.Aciklama.left(80));
    // The same amount is bound twice under two names, as base and as total, because the VAT column
    // is written as 0.
    st.ParamByName(QStringLiteral("TUTAR"))->SetAsCurrency(b.Tutar);
    st.ParamByName(QStringLiteral("TUTAR2"))->SetAsCurrency(b.Tutar);
    st.ExecQuery();
}

Currency Yuvarla(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

} // namespace

// A blank identity number returns an empty member without a query, since it would otherwise match
// a member whose stored number is blank.
TUyeBilgisi UyeBulTc(fb::Database& Db, const QString& TcKimlik) {
    if (TcKimlik.trimmed().isEmpty()) return {};
    return UyeBul(Db, "NC_TCKIMLIK = :DEGER", TcKimlik.trimmed());
}

TUyeBilgisi UyeBulNo(fb::Database& Db, int UyeNo) {
    return UyeBul(Db, "UY_UYE_NO = :DEGER", UyeNo);
}

// Gives an empty account code when there is no settings source, when it is not open, or when the
// setting is null or empty. Kaydet puts the result on the income line of an accrual.
QString AidatGelirHesabi() {
    ProgramAyarlari::TAyarKaynagi* k = ProgramAyarlari::AyarKaynagi();
    if (!k || !k->Acik()) return {};
    const Variant v = k->AlanDegeri(QStringLiteral("UYE_GELIR_HESABI"));
    return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed();
}

// Returns empty bytes when no member has this number; with duplicate numbers the picture of the
// lowest ID is taken.
QByteArray UyeResmiOku(fb::Database& Db, int UyeNo) {
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 RESIM FROM UYE WHERE UY_UYE_NO = :NO ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("NO"))->SetAsInteger(UyeNo);
    o.Q.ExecQuery();
    return o.Q.Eof() ? QByteArray() : o.Q.Fields(0)->AsBytes();
}

QString TahakkukAciklamasi(const TUyeBilgisi& Uye) {
    return QStringLiteral("Aidat Tahakkuku ") + Uye.TcKimlik + u' ' + Uye.AdiSoyadi();
}

QString TahsilatAciklamasi(const TUyeBilgisi& Uye) {
    return QStringLiteral("Alındı Belgesi ") + Uye.TcKimlik + u' ' + QString::number(Uye.UyeNo) + u' ' +
           Uye.AdiSoyadi();
}

// Returns the label of the first missing field, or an empty string when the document is complete.
// The checks run in a fixed order, so a receipt lacking both number and cash account reports
// "Belge No" first. An accrual needs just the member and the date. Kaydet does not call this, so
// the check belongs before the save.
QString Eksik(const TAidatBelgesi& b) {
    if (b.UyeNo < 1) return QStringLiteral("Tc Kimlik No");
    if (b.Tarih.isEmpty()) return QStringLiteral("Tarih");
    if (b.IslemKodu == ikAlindiBelgesi) {
        if (b.BelgeNo.trimmed().isEmpty()) return QStringLiteral("Belge No");
        if (b.KasaKod.trimmed().isEmpty()) return QStringLiteral("Kasa");
    }
    return {};
}

// Saves a receipt or, for any other kind, an accrual. Farkli stores the document as a new one even
// if it already has an id. Belge is changed on the way: an accrual without a due date gets its own
// date, and the resulting id is written back, so a later save with Farkli false updates the same
// document.
int Kaydet(TBelgeZinciri& Zincir, fb::Database& Db, TAidatBelgesi& Belge, bool Farkli) {
    const bool tahsilat = Belge.IslemKodu == ikAlindiBelgesi;
    if (!tahsilat && Belge.Vade.isEmpty()) Belge.Vade = Belge.Tarih;
    const TUyeBilgisi uye = UyeBulNo(Db, Belge.UyeNo);

    TBelgeKaydi k;
    IslemListesiKaydiTemizle(k.Baslik);
    TIslemListesiKaydi& b = k.Baslik;
    // Id 0 stands for a new document, and negative ids are raised to 0 as well.
    b.ISLEM_ID = Farkli ? 0 : std::max(0, Belge.IslemID);
    b.ISLEM_KODU = Belge.IslemKodu;
    b.TARIH = Belge.Tarih;
    // A receipt is due on its own date, whatever Vade holds; an accrual keeps its separate due
    // date.
    b.VADE = tahsilat ? Belge.Tarih : Belge.Vade;
    b.BELGE_NO = Belge.BelgeNo;
    b.ACIKLAMA = Belge.Aciklama;
    b.TUTAR = Belge.Tutar;
    b.UYE_NO = QString::number(Belge.UyeNo);
    if (tahsilat) {
        b.KASA_KOD = Belge.KasaKod;
        b.GELIR_KOD = Belge.GelirKod;
    } else {
        // The accrual's period is kept in the general KOD column, which is where Oku and
        // Hareketler read Donem from.
        b.KOD = Belge.Donem;
    }
    // The posting lines carry the rounded amount, while the header keeps Belge.Tutar as given.
    const Currency tutar = Yuvarla(Belge.Tutar);
    if (tahsilat) {
        const TKasa kasa = KasaOku(Db, Belge.KasaKod);
        // A receipt of 100 gives a cash line with debit 100 and a member line with credit 100.
        TIslemKaydi s = Satir(b, tkKasa);
        s.KOD.clear();
        s.KASA_KOD = Belge.KasaKod;
        s.MUHASEBE_KODU = kasa.MuhasebeKodu;
        s.HESAP_ADI = kasa.Adi;
        s.BORC = tutar;
        k.Satirlar.push_back(s);
        // The cash line was already copied into the list, so s is reused for the member side. Its
        // debit must be reset below, or the member line would carry both a debit and a credit.
        s.TABLO_KODU = tkUye;
        s.MUHASEBE_KODU = QStringLiteral("131 ") + uye.TcKimlik;
        s.HESAP_ADI = uye.AdiSoyadi() + u' ' + uye.TcKimlik;
        s.BORC = Currency();
        s.ALACAK = tutar;
        k.Satirlar.push_back(s);
        // The income line is added when an income code is given. It starts from a fresh Satir, so
        // nothing from the member line carries over.
        if (!Belge.GelirKod.trimmed().isEmpty()) {
            TIslemKaydi g = Satir(b, tkGelir);
            g.KOD.clear();
            g.KASA_KOD = Belge.KasaKod;
            g.GELIR_KOD = Belge.GelirKod;
            g.ALACAK = tutar;
            k.Satirlar.push_back(g);
        }
        // The business-book row goes with the receipt: stored, replaced and rolled back together.
        const TAidatBelgesi kopya = Belge;
        // The callback receives the document id as an argument because a new receipt has none yet
        // at this point. The document is captured by value, but Db by reference, so the callback
        // must not outlive this call.
        k.IcAdimlar = [&Db, kopya](fb::Transaction& Tr, int IslemID) {
            IsletmeDefterineYaz(Db, Tr, IslemID, kopya);
        };
    } else {
        // An accrual is the reverse of a receipt for the member: dues of 100 give the member a
        // debit of 100 and the income account a credit of 100.
        TIslemKaydi s = Satir(b, tkUye);
        s.MUHASEBE_KODU = uye.MuhasebeKodu;
        s.HESAP_ADI = uye.AdiSoyadi();
        s.BORC = tutar;
        k.Satirlar.push_back(s);
        s = Satir(b, tkyok);
        s.GELIR_KOD = AidatGelirHesabi();
        s.ALACAK = tutar;
        k.Satirlar.push_back(s);
    }
    k.LogAciklama = Belge.Aciklama;
    const int id = Zincir.BelgeKaydet(k);
    Belge.IslemID = id;
    return id;
}

// Ids below 1 return false without touching the database. Otherwise the result tells whether the
// document chain deleted the document, not whether business-book rows were found.
bool Sil(TBelgeZinciri& Zincir, fb::Database& Db, int IslemID) {
    if (IslemID < 1) return false;
    // Read before the delete, because the description passed along with it comes from the row that
    // is about to go.
    const TAidatBelgesi b = Oku(Db, IslemID);
    const bool silindi = Zincir.BelgeyiSil(IslemID, b.Aciklama);
    // The receipt's business-book rows follow it; a document already gone leaves none behind.
    TSorguKapsami::TYazma yazma(Db);
    IsletmeSatirlariniSil(Db, yazma.Tr, IslemID);
    yazma.Onayla();
    return silindi;
}

// Returns a default document when the id is not found; IslemID is set after that check, so it
// tells the two cases apart.
TAidatBelgesi Oku(fb::Database& Db, int IslemID) {
    TAidatBelgesi b;
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM ISLEMLISTE WHERE ISLEM_ID = :ID ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    o.Q.ExecQuery();
    if (o.Q.Eof()) return b;
    b.IslemID = IslemID;
    b.IslemKodu = Tamsayi(o.Q, "ISLEM_KODU");
    // UYE_NO is held as text in the document tables, so it is converted here and turned into a
    // string again wherever it is a query parameter.
    b.UyeNo = Donusumler::MetniTamsayiyaCevir(KirpikMetin(o.Q, "UYE_NO"));
    b.Tarih = Gun(o.Q, "TARIH");
    b.Vade = Gun(o.Q, "VADE");
    b.BelgeNo = KirpikMetin(o.Q, "BELGE_NO");
    b.Aciklama = KirpikMetin(o.Q, "ACIKLAMA");
    b.Donem = KirpikMetin(o.Q, "KOD");
    b.KasaKod = KirpikMetin(o.Q, "KASA_KOD");
    b.GelirKod = KirpikMetin(o.Q, "GELIR_KOD");
    b.Tutar = Para(o.Q, "TUTAR");
    b.SonKaydeden = KirpikMetin(o.Q, "SON_OLUSTURMA_KULNO");
    return b;
}

// Debits minus credits over the member's lines, so a positive result means the member owes: debits
// of 300 and credits of 120 give 180. Lines of kind 66 are left out, and Hareketler must use the
// same conditions for its running balance to agree.
Currency Bakiye(fb::Database& Db, int UyeNo) {
    TOkuma o(Db);
    o.Q.SetSQL(
        QStringLiteral("SELECT SUM(BORC), SUM(ALACAK) FROM ISLEMLER WHERE UYE_NO = :NO AND TABLO_KODU = "
                       "34 AND ISLEM_KODU <> 66"));
    o.Q.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(UyeNo));
    o.Q.ExecQuery();
    const Currency borc = Para(o.Q.Fields(0));
    const Currency alacak = Para(o.Q.Fields(1));
    return borc - alacak;
}

// Takes a document's effect back out of the balance. With a balance of 100, a receipt of 50 gives
// 150 before it, and an accrual of 50 gives 50.
Currency OncekiBakiye(Currency Bakiye, Currency Tutar, int IslemKodu) {
    return IslemKodu == ikAlindiBelgesi ? Bakiye + Tutar : Bakiye - Tutar;
}

QString BakiyeMetni(Currency b) {
    return SysUtils::FormatCurr(QStringLiteral("Bakiyesi : ,0.00;-,0.00"), b);
}

// Lists the member lines in the filter with a running balance; UyeNo 0 means all members, and an
// empty date leaves that limit out. With a start date, earlier lines are condensed into one
// leading carry-over row. The end date and the due-date limits apply to the listed lines, not to
// that row.
std::vector<THareket> Hareketler(fb::Database& Db, const THareketSuzgeci& f,
                                 const std::function<bool()>& Iptal) {
    std::vector<THareket> r;
    const QString uyeNo = QString::number(f.UyeNo);
    if (!f.Baslangic.isEmpty()) {
        TOkuma o(Db);
        o.Q.SetSQL(
            QStringLiteral("SELECT COUNT(*), SUM(BORC), SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 34 AND "
                           "ISLEM_KODU <> 66 AND TARIH < :BAS") +
            (f.UyeNo ? QStringLiteral(" AND UYE_NO = :NO") : QString()));
        o.Q.ParamByName(QStringLiteral("BAS"))->SetAsDate(f.Baslangic);
        if (f.UyeNo) o.Q.ParamByName(QStringLiteral("NO"))->SetAsString(uyeNo);
        // An aggregate without grouping yields exactly one row, so no end check is needed. The
        // count separates a member without earlier lines from one whose earlier lines sum to zero.
        o.Q.ExecQuery();
        // For one member the totals only lead when it has earlier lines; for all, always.
        if (!f.UyeNo || o.Q.Fields(0)->AsInteger() > 0) {
            THareket d;
            d.Devir = true;
            d.Tarih = f.Baslangic;
            d.UyeNo = f.UyeNo;
            d.Aciklama = Donusumler::TarihMetni(f.Baslangic) + QStringLiteral(" Tarihli Devir Bakiyesi");
            d.Borc = Para(o.Q.Fields(1));
            d.Alacak = Para(o.Q.Fields(2));
            r.push_back(d);
        }
    }
    TOkuma o(Db);
    QString sql =
        QStringLiteral("SELECT I.ISLEM_ID, I.ISLEM_KODU, I.UYE_NO, I.TARIH, I.VADE, I.BELGE_NO, I.ACIKLAMA, "
                       "I.KOD, I.BORC, I.ALACAK FROM ISLEMLER I WHERE I.TABLO_KODU = 34 AND "
                       "I.ISLEM_KODU <> 66");
    // Each condition added here has its parameter bound below under the same test; the two groups
    // must change together, or a parameter is missing or left unbound.
    if (f.UyeNo) sql += QStringLiteral(" AND I.UYE_NO = :NO");
    if (!f.Baslangic.isEmpty()) sql += QStringLiteral(" AND I.TARIH >= :BAS");
    if (!f.Bitis.isEmpty()) sql += QStringLiteral(" AND I.TARIH <= :BIT");
    if (!f.VadeBaslangic.isEmpty()) sql += QStringLiteral(" AND I.VADE >= :VBAS");
    if (!f.VadeBitis.isEmpty()) sql += QStringLiteral(" AND I.VADE <= :VBIT");
    // The ID as last key gives lines of the same date and number a fixed order, which the running
    // balance depends on.
    sql += QStringLiteral(" ORDER BY I.TARIH, I.BELGE_NO, I.ID");
    o.Q.SetSQL(sql);
    if (f.UyeNo) o.Q.ParamByName(QStringLiteral("NO"))->SetAsString(uyeNo);
    if (!f.Baslangic.isEmpty()) o.Q.ParamByName(QStringLiteral("BAS"))->SetAsDate(f.Baslangic);
    if (!f.Bitis.isEmpty()) o.Q.ParamByName(QStringLiteral("BIT"))->SetAsDate(f.Bitis);
    if (!f.VadeBaslangic.isEmpty()) o.Q.ParamByName(QStringLiteral("VBAS"))->SetAsDate(f.VadeBaslangic);
    if (!f.VadeBitis.isEmpty()) o.Q.ParamByName(QStringLiteral("VBIT"))->SetAsDate(f.VadeBitis);
    o.Q.ExecQuery();
    while (!o.Q.Eof()) {
        THareket h;
        h.IslemID = Tamsayi(o.Q, "ISLEM_ID");
        h.IslemKodu = Tamsayi(o.Q, "ISLEM_KODU");
        h.UyeNo = Donusumler::MetniTamsayiyaCevir(KirpikMetin(o.Q, "UYE_NO"));
        h.IslemTurAdi = IslemKoduMetni(TIslemKodlari(h.IslemKodu));
        h.Tarih = Gun(o.Q, "TARIH");
        h.Vade = Gun(o.Q, "VADE");
        h.BelgeNo = KirpikMetin(o.Q, "BELGE_NO");
        h.Aciklama = KirpikMetin(o.Q, "ACIKLAMA");
        h.Donem = KirpikMetin(o.Q, "KOD");
        h.Borc = Para(o.Q, "BORC");
        h.Alacak = Para(o.Q, "ALACAK");
        r.push_back(h);
        // Cancelling is asked after each row and returns the rows read so far. Their Bakiye is not
        // yet computed, so a cancelled list has no usable balances.
        if (Iptal && Iptal()) return r;
        o.Q.Next();
    }
    // The carry-over row takes part as the first entry. With 500 debit and 200 credit carried
    // over, its balance is 300, and a following debit of 100 brings 400.
    Currency bakiye;
    for (THareket& h : r) {
        bakiye = bakiye + h.Borc - h.Alacak;
        h.Bakiye = bakiye;
    }
    return r;
}

// ---- opening balance

namespace {

// Kind-55 rows of the member other than the document Kalan (0: all): lines first, then headers.
void AcilisArtiklariniSil(fb::Database& Db, fb::Transaction& Tr, int UyeNo, int Kalan) {
    // A table name cannot be a query parameter, so it is joined into the text from this fixed
    // list.
    for (const char* t : {"ISLEMLER", "ISLEMLISTE"}) {
        fb::Statement st(&Db, &Tr);
        st.SetSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) +
                  QStringLiteral(" WHERE UYE_NO = :NO AND ISLEM_KODU = 55 AND ISLEM_ID <> :KALAN"));
        st.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(UyeNo));
        st.ParamByName(QStringLiteral("KALAN"))->SetAsInteger(Kalan);
        st.ExecQuery();
    }
}

// Finds the opening document through its member line and returns 0 when there is none. Opening
// rows lacking that line are not seen here, which is why AcilisBakiyesiKaydet clears leftovers
// separately.
int AcilisBelgesiBul(fb::Database& Db, int UyeNo) {
    TOkuma o(Db);
    o.Q.SetSQL(
        QStringLiteral("SELECT FIRST 1 ISLEM_ID FROM ISLEMLER WHERE UYE_NO = :NO AND ISLEM_KODU = 55 AND "
                       "TABLO_KODU = 34 ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(UyeNo));
    o.Q.ExecQuery();
    return o.Q.Eof() ? 0 : o.Q.Fields(0)->AsInteger();
}

} // namespace

TAcilisBakiyesi AcilisBakiyesiOku(fb::Database& Db, int UyeNo) {
    TAcilisBakiyesi a;
    const int id = AcilisBelgesiBul(Db, UyeNo);
    if (id < 1) return a;
    TOkuma o(Db);
    o.Q.SetSQL(
        QStringLiteral("SELECT FIRST 1 TARIH, KOD, TUTAR, DOVIZ_CINSI, DOVIZ_TUTAR FROM ISLEMLISTE WHERE "
                       "ISLEM_ID = :ID ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    o.Q.ExecQuery();
    // The id is set even if the header row is absent, so the caller still learns that a posted
    // opening line exists.
    a.IslemID = id;
    if (!o.Q.Eof()) {
        a.Tarih = Gun(o.Q, "TARIH");
        // An empty type becomes -1 because 0 is a real type, the debit balance.
        a.BakiyeTipi =
            KirpikMetin(o.Q, "KOD").isEmpty() ? -1 : Donusumler::MetniTamsayiyaCevir(KirpikMetin(o.Q, "KOD"));
        a.Tutar = Para(o.Q, "TUTAR");
        a.DovizCinsi = Tamsayi(o.Q, "DOVIZ_CINSI");
        a.DovizTutar = Para(o.Q, "DOVIZ_TUTAR");
    }
    return a;
}

// Keeps one opening document per member: an existing one is updated under its id, otherwise a new
// one is made. An amount of zero or less, or a type other than 0 and 1, means there is no opening
// balance; whatever is stored is then removed and 0 returned.
int AcilisBakiyesiKaydet(TBelgeZinciri& Zincir, fb::Database& Db, int UyeNo, TAcilisBakiyesi a) {
    const int stored = AcilisBelgesiBul(Db, UyeNo);
    if (a.Tutar <= Currency() || (a.BakiyeTipi != 0 && a.BakiyeTipi != 1)) {
        if (stored > 0) Zincir.BelgeyiSil(stored, QStringLiteral("Üye Açılış Bakiyesi"));
        // Stray rows without their member line, with a history row of their own.
        TSorguKapsami::TYazma yazma(Db);
        // Kalan 0 excludes no real document, so all remaining opening rows of the member go.
        AcilisArtiklariniSil(Db, yazma.Tr, UyeNo, 0);
        LogYaz(Db, yazma.Tr, ltSilindi, ikAcilisDegeri, QStringLiteral("Üye Açılış Bakiyesi"), 0, TDateTime(),
               QString::number(UyeNo), Currency());
        yazma.Onayla();
        return 0;
    }
    TBelgeKaydi k;
    IslemListesiKaydiTemizle(k.Baslik);
    TIslemListesiKaydi& b = k.Baslik;
    b.ISLEM_ID = std::max(0, stored);
    b.ISLEM_KODU = ikAcilisDegeri;
    b.TARIH = a.Tarih;
    b.KOD = QString::number(a.BakiyeTipi);
    b.TUTAR = a.Tutar;
    b.DOVIZ_CINSI = a.DovizCinsi;
    b.DOVIZ_TUTAR = a.DovizTutar;
    b.UYE_NO = QString::number(UyeNo);
    b.ACIKLAMA = QStringLiteral("Üye Açılış Bakiyesi");
    const TUyeBilgisi uye = UyeBulNo(Db, UyeNo);
    // Type 0 puts the amount on the debit side and type 1 on the credit side, for the
    // foreign-currency amount too. An opening balance of 250 with type 0 gives the member debit
    // 250 and the opposite line credit 250, so the document balances.
    TIslemKaydi s = Satir(b, tkUye);
    s.MUHASEBE_KODU = uye.MuhasebeKodu;
    s.HESAP_ADI = uye.AdiSoyadi();
    s.DOVIZ_CINSI = a.DovizCinsi;
    (a.BakiyeTipi == 0 ? s.BORC : s.ALACAK) = Donusumler::TutarYuvarlaCurrency(a.Tutar);
    (a.BakiyeTipi == 0 ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK) = a.DovizTutar;
    k.Satirlar.push_back(s);
    // The other side, as every opening balance has it: its voucher posts the member against the
    // opening capital account.
    TIslemKaydi karsi = Satir(b, tkyok);
    (a.BakiyeTipi == 0 ? karsi.ALACAK : karsi.BORC) = Donusumler::TutarYuvarlaCurrency(a.Tutar);
    k.Satirlar.push_back(karsi);
    k.LogAciklama = b.ACIKLAMA;
    // Runs with the id just stored, so duplicate opening rows are removed while the document being
    // saved stays. It uses the save's own transaction, so the cleanup and the new balance succeed
    // or fail together.
    k.IcAdimlar = [&Db, UyeNo](fb::Transaction& Tr, int IslemID) {
        AcilisArtiklariniSil(Db, Tr, UyeNo, IslemID);
    };
    return Zincir.BelgeKaydet(k);
}

} // namespace AidatBelgeleri
