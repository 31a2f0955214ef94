/*
 * Builds a cash-flow list from four sources, split into collections and payments, and maintains
 * the hand-entered rows among them. Hazirla lets each source reader append rows through Ekle,
 * which fills in the group titles and picks the list by ISLEM_TIPI, and then sorts both lists by
 * group. The texts of the groups come from the kGruplar table. SatirKaydet and SatirSil change
 * only FINANSRAPORU, each after a permission check and inside its own write transaction; the
 * computed rows are read afresh on each call of Hazirla.
 */
#include "modules/reports/FinansmanRaporu.h"

#include "modules/common/SorguKapsami.h"
#include "modules/reports/RaporSorgusu.h"

#include <algorithm>

namespace FinansmanRaporu {

namespace {

// Movements with this code are left out of the cash and bank balances in Bakiyeler.
constexpr int ikSilindi = 66;

// Each side has three texts: Diyalog for the choice lists, Metin for the single name and Baslik
// for the group title put on the rows. An empty Diyalog keeps the group out of that side's
// choices.
struct TGrup {
    int Kod;
    const char *TahsilatDiyalog, *TahsilatMetin, *TahsilatBaslik, *OdemeDiyalog, *OdemeMetin, *OdemeBaslik;
};

// The choice lists keep this order. Groups 1 and 10 have no Diyalog text because their rows are
// balances computed in Bakiyeler, and group 12 exists on the payment side only. The literals are
// read as UTF-8.
const TGrup kGruplar[] = {
    {1, "", "Kasa Mevcudu", "Kasa Mevcutları", "", "Kasa Eksi Bakiye", "Eksi Bakiye Veren Kasa Hesapları"},
    {10, "", "Banka Mevcudu", "Banka Mevcutları", "", "Banka Borcu",
     "Banka Borçları (Eksi Bakiye Veren Hesaplar)"},
    {11, "Kredi Kullanımı", "Kredi Kullanımı", "Kredi Kullanımları", "Kredi Ödemesi", "Kredi Ödemesi",
     "Kredi Ödemeleri"},
    {12, "", "", "", "Kredi Kartı Ödemesi", "Kredi Kartı Ödemesi", "Kredi Kratı Ödemeleri"},
    {20, "Çek Tahsilatı", "Çek Tahsilatı", "Çek Tahsilatları", "Çek Ödemesi", "Çek Ödemesi", "Çek Ödemeleri"},
    {30, "Senet Tahsilatı", "Senet Tahsilatı", "Senet Tahsilatları", "Senet Ödemesi", "Senet Ödemesi",
     "Senet Ödemeleri"},
    {40, "Fatura Tahsilatı", "Fatura Tahsilatı", "Fatura Tahsilatları", "Fatura Ödemesi", "Fatura Ödemesi",
     "Fatura Ödemeleri"},
    {50, "Cari Hesap Tahsilatı", "Cari Hesap", "Cari Hesap Tahsilatları", "Cari Hesap Ödemesi",
     "Cari Hesap Ödemesi", "Cari Hesap Ödemeleri"},
    {80, "Borç Alınması", "Borç Alınacak", "Borç Alınacaklar", "Borç Ödemesi", "Borç İadesi",
     "Borç İadeleri"},
    {81, "Alacak İadesi", "Alacak Tahsilatı", "Alacak Tahsilatları", "Aidat Ödemesi", "Aidat Ödemesi",
     "Aidat Ödemeleri"},
    {99, "Diğer", "Diğer", "Diğer Tahsilatlar", "Diğer", "Diğer", "Diğer Ödemeler"},
};

// An unknown code gives nullptr, which the four text functions turn into an empty string.
const TGrup* Grup(int Kod) {
    for (const TGrup& g : kGruplar)
        if (g.Kod == Kod) return &g;
    return nullptr;
}

std::vector<std::pair<int, QString>> Liste(bool Tahsilat) {
    std::vector<std::pair<int, QString>> r;
    for (const TGrup& g : kGruplar) {
        const char* m = Tahsilat ? g.TahsilatDiyalog : g.OdemeDiyalog;
        if (*m) r.emplace_back(g.Kod, QString::fromUtf8(m));
    }
    return r;
}

// Both titles are looked up whatever the side; a group code that isn't in the table simply yields
// an empty title.
void Basliklar(TSatir& S) {
    S.TAHSILAT_GRUBU_ADI = TahsilatGrubuBasligi(S.TAHSILAT_GRUBU);
    S.ODEME_GRUBU_ADI = OdemeGrubuBasligi(S.ODEME_GRUBU);
}

// Anything that isn't itTahsilat lands among the payments, so a caller must have set ISLEM_TIPI to
// one of the two types first. The row is taken by value so that callers can move it in.
void Ekle(TListeler& L, TSatir S) {
    Basliklar(S);
    (S.ISLEM_TIPI == itTahsilat ? L.Tahsilatlar : L.Odemeler).push_back(std::move(S));
}

// ElleSatiri reads these columns by position, and both queries on FINANSRAPORU share the list, so
// the order here and the indexes there belong together.
const QString kSatirSutunlari = QStringLiteral(
    "ID, ISLEM_TIPI, TAHSILAT_GRUBU, ODEME_GRUBU, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, VADESI, SAAT, "
    "CARI_KOD, BELGE_NO, ACIKLAMA, TUTAR, DOVIZ_CINSI, DOVIZ_KURU, DOVIZ_TUTAR");

TSatir ElleSatiri(RaporSorgusu::TOkuma& q) {
    TSatir s;
    s.ID = q.Sayi(0);
    s.ISLEM_TIPI = q.Sayi(1);
    s.TAHSILAT_GRUBU = q.Sayi(2);
    s.ODEME_GRUBU = q.Sayi(3);
    s.ISLEM_ID = q.Sayi(4);
    s.ISLEM_KODU = q.Sayi(5);
    s.KAMBIYO_ID = q.Sayi(6);
    s.TARIH = q.Gun(7);
    s.VADESI = q.Gun(8);
    s.SAAT = q.Saat(9);
    s.CARI_KOD = q.Metin(10);
    s.BELGE_NO = q.Metin(11);
    s.ACIKLAMA = q.Metin(12);
    s.TUTAR = q.Para(13);
    s.DOVIZ_CINSI = q.Sayi(14);
    s.DOVIZ_KURU = q.Para(15);
    s.DOVIZ_TUTAR = q.Para(16);
    s.ELLENGIRILMIS = true;
    // The titles are set here as well as in Ekle, because SatirOku returns the row without passing
    // through Ekle.
    Basliklar(s);
    return s;
}

// The separating spaces are added even when all three parts are empty, which is why callers first
// test the account's code and use an empty string when no account was joined.
QString BankaMetni(const QString& Ad, const QString& Sube, const QString& No) {
    return Ad + u' ' + Sube + u' ' + No;
}

void ElleGirilenler(fb::Database& Db, const QDate& S, const QDate& E, TListeler& L) {
    RaporSorgusu::TOkuma q(Db, QStringLiteral("SELECT %1 FROM FINANSRAPORU WHERE (VADESI>=:vade1 AND "
                                              "VADESI<=:vade2)")
                                   .arg(kSatirSutunlari));
    q.Tarih("vade1", S);
    q.Tarih("vade2", E);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        TSatir s = ElleSatiri(q);
        // The query doesn't filter on the type, so rows of another type are dropped here; Ekle
        // would otherwise count them as payments.
        if (s.ISLEM_TIPI == itTahsilat || s.ISLEM_TIPI == itOdeme) Ekle(L, std::move(s));
    }
}

// Cheques and notes due in the range come from one query. BANKALAR is joined twice: B through
// BANKA_KOD for the account a paper was handed to, F through BANKA for the firm's own cheques. The
// left joins keep papers whose account or bank isn't found.
void CekSenetler(fb::Database& Db, const QDate& S, const QDate& E, TListeler& L) {
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral(
                "SELECT K.ID, K.KAMBIYO_TURU, K.SONDURUM, K.BANKA, K.BELGE_NO, K.KESIDECI, "
                "K.ODEYECEK_UNVAN, K.TARIH, K.VADESI, K.CARI_KOD, K.TUTAR, K.DOVIZ_CINSI, "
                "K.DOVIZ_TUTAR, K.DOVIZ_KURU, B.BANKA_ADI, B.SUBE_KODU_ADI, B.HESAP_NO_IBAN, "
                "C.UNVANI, B.KODU, F.KODU, F.BANKA_ADI, F.SUBE_KODU_ADI, F.HESAP_NO_IBAN FROM KAMBIYO K "
                "LEFT JOIN BANKALAR B ON B.KODU=K.BANKA_KOD LEFT JOIN BANKALAR F ON F.KODU=K.BANKA "
                "LEFT JOIN CARI C ON C.KODU=K.CARI_KOD WHERE (K.VADESI>=:vade1 AND "
                "K.VADESI<=:vade2)"));
    q.Tarih("vade1", S);
    q.Tarih("vade2", E);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        const int tur = q.Sayi(1), durum = q.Sayi(2);
        TSatir s;
        const QString hesap =
            q.Metin(18).isEmpty() ? QString() : BankaMetni(q.Metin(14), q.Metin(15), q.Metin(16));
        // Kinds 0 and 2 are collections while their last state is 0, 2 or 3; kinds 1 and 3 are
        // payments only in state 10. For example, kind 0 in state 2 goes to group 20 with a text
        // that begins "Tahsilde" and ends with the bank account.
        if ((tur == 0 || tur == 2) && (durum == 0 || durum == 2 || durum == 3)) {
            s.ISLEM_TIPI = itTahsilat;
            s.TAHSILAT_GRUBU = tur == 0 ? 20 : 30;
            // A cheque is described by its bank, number and drawer, a note by its number and the
            // payer's title.
            QString a = tur == 0 ? q.Metin(3) + u' ' + q.Metin(4) + u' ' + q.Metin(5)
                                 : q.Metin(4) + u' ' + q.Metin(6);
            if (durum == 2)
                a = QStringLiteral("Tahsilde ") + a + u' ' + hesap;
            else if (durum == 3)
                a = QStringLiteral("Teminatda ") + a + u' ' + hesap;
            else
                a = QStringLiteral("Portföyde ") + a;
            s.ACIKLAMA = a;
        } else if (tur == 1 && durum == 10) {
            s.ISLEM_TIPI = itOdeme;
            s.ODEME_GRUBU = 20;
            // The firm cheque's BANKA holds the code of the bank account it is drawn on.
            const QString firma =
                q.Metin(19).isEmpty() ? QString() : BankaMetni(q.Metin(20), q.Metin(21), q.Metin(22));
            s.ACIKLAMA =
                QStringLiteral("Ödenecek Çekimiz: ") + q.Metin(4) + u' ' + firma + u' ' + q.Metin(17);
        } else if (tur == 3 && durum == 10) {
            s.ISLEM_TIPI = itOdeme;
            s.ODEME_GRUBU = 30;
            s.ACIKLAMA = QStringLiteral("Ödenecek Senetimiz: ") + q.Metin(4) + u' ' + q.Metin(17);
        } else {
            // Every other pairing of kind and state is left out of the report, such as kind 0 in
            // state 10.
            continue;
        }
        // The paper's own ID serves as both the row ID and KAMBIYO_ID, so this ID belongs to
        // KAMBIYO and must not be passed to SatirOku or SatirSil, which look in FINANSRAPORU.
        s.ID = s.KAMBIYO_ID = q.Sayi(0);
        s.TARIH = q.Gun(7);
        s.VADESI = q.Gun(8);
        s.CARI_KOD = q.Metin(9);
        s.BELGE_NO = q.Metin(4);
        s.TUTAR = q.Para(10);
        s.DOVIZ_CINSI = q.Sayi(11);
        s.DOVIZ_TUTAR = q.Para(12);
        s.DOVIZ_KURU = q.Para(13);
        Ekle(L, std::move(s));
    }
}

void Faturalar(fb::Database& Db, const QDate& S, const QDate& E, TListeler& L) {
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral("SELECT L.ID, L.ISLEM_ID, L.ISLEM_KODU, L.TARIH, L.SAAT, L.CARI_KOD, L.BELGE_NO, "
                           "L.DOVIZ_CINSI, L.DOVIZ_KURU, L.VADE, L.TOPLAM, L.DOVIZ_TOPLAM, C.UNVANI FROM "
                           "ISLEMLISTE L LEFT JOIN CARI C ON C.KODU=L.CARI_KOD WHERE (L.VADE>=:vade1 AND "
                           "L.VADE<=:vade2) AND L.ISLEM_KODU IN (11,13)"));
    q.Tarih("vade1", S);
    q.Tarih("vade2", E);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        TSatir s;
        s.ID = q.Sayi(0);
        s.ISLEM_ID = q.Sayi(1);
        s.ISLEM_KODU = q.Sayi(2);
        // The query admits only kinds 11 and 13, so the other branch means 11. A kind added to the
        // query needs a decision here too, or it becomes a payment.
        if (s.ISLEM_KODU == 13) {
            s.ISLEM_TIPI = itTahsilat;
            s.TAHSILAT_GRUBU = 40;
        } else {
            s.ISLEM_TIPI = itOdeme;
            s.ODEME_GRUBU = 40;
        }
        s.TARIH = q.Gun(3);
        s.SAAT = q.Saat(4);
        s.CARI_KOD = q.Metin(5);
        s.BELGE_NO = q.Metin(6);
        s.DOVIZ_CINSI = q.Sayi(7);
        s.DOVIZ_KURU = q.Para(8);
        s.VADESI = q.Gun(9);
        // The invoice's whole total is taken; the query looks at no payments made against it.
        s.TUTAR = q.Para(10);
        s.DOVIZ_TUTAR = q.Para(11);
        // BELGE_NO must already be filled, as the text is built from the row and not from the
        // query.
        s.ACIKLAMA = q.Metin(12) + QStringLiteral(" Fatura No:") + s.BELGE_NO;
        Ekle(L, std::move(s));
    }
}

// The balances of the whole year, dated at the range end: a positive one is a collection, a negative
// one a payment of its absolute value.
void Bakiyeler(fb::Database& Db, bool Kasa, const QDate& E, TListeler& L) {
    // Neither query limits the movements by date; E only dates the resulting rows. The names stand
    // in MAX because the grouping is by code alone. COALESCE keeps a group whose debits or credits
    // are all null from giving a null balance.
    const QString sql =
        Kasa ? QStringLiteral(
                   "SELECT I.KASA_KOD, SUM(COALESCE(I.BORC,0))-SUM(COALESCE(I.ALACAK,0)) AS BAKIYE, "
                   "MAX(K.KASA_ADI) FROM ISLEMLER I LEFT JOIN KASA K ON K.KASA_KODU=I.KASA_KOD WHERE "
                   "I.TABLO_KODU=:tablokodu1 AND I.ISLEM_KODU<>:ikSilindi GROUP BY I.KASA_KOD")
             : QStringLiteral(
                   "SELECT I.BANKA_KOD, SUM(COALESCE(I.BORC,0))-SUM(COALESCE(I.ALACAK,0)) AS BAKIYE, "
                   "MAX(B.BANKA_ADI), MAX(B.SUBE_KODU_ADI), MAX(B.HESAP_NO_IBAN), MAX(B.KODU) FROM ISLEMLER "
                   "I LEFT "
                   "JOIN BANKALAR B ON B.KODU=I.BANKA_KOD WHERE I.TABLO_KODU=:tablokodu1 AND "
                   "I.ISLEM_KODU<>:ikSilindi GROUP BY I.BANKA_KOD");
    RaporSorgusu::TOkuma q(Db, sql);
    // TABLO_KODU 2 selects the cash movements and 5 the bank movements.
    q.Tamsayi("tablokodu1", Kasa ? 2 : 5);
    q.Tamsayi("ikSilindi", ikSilindi);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        const QString kod = q.Metin(0);
        const Currency b = q.Para(1);
        // Movements without a cash box code form a group of their own, which is skipped here. Zero
        // balances are skipped for both sources, since they are neither a collection nor a
        // payment.
        if (Kasa && kod.isEmpty()) continue;
        if (b == Currency()) continue;
        TSatir s;
        s.ISLEM_TIPI = b > Currency() ? itTahsilat : itOdeme;
        (s.ISLEM_TIPI == itTahsilat ? s.TAHSILAT_GRUBU : s.ODEME_GRUBU) = Kasa ? 1 : 10;
        // A balance sums many movements, so it points to no single one; -1 marks that.
        s.ISLEM_ID = s.ISLEM_KODU = s.KAMBIYO_ID = -1;
        s.TARIH = s.VADESI = E;
        // A cash box balance of -250 becomes a payment of 250 in group 1, and one of 250 a
        // collection of 250 in the same group.
        s.TUTAR = b > Currency() ? b : -b;
        if (Kasa)
            s.ACIKLAMA = b > Currency() ? q.Metin(2) + QStringLiteral(" Bakiyesi") : q.Metin(2);
        else
            s.ACIKLAMA = q.Metin(5).isEmpty() ? QString() : BankaMetni(q.Metin(2), q.Metin(3), q.Metin(4));
        Ekle(L, std::move(s));
    }
}

// An empty Yetkili counts as a refusal, so a caller that passes no check can't write.
void Yetki(const TYetkiSorgusu& Yetkili, TYetki Y) {
    if (!Yetkili || !Yetkili(Y)) throw EFinansmanRaporu(QStringLiteral("Bu işlem için yetkiniz yok."));
}

} // namespace

QString TahsilatGrubuBasligi(int Kod) {
    const TGrup* g = Grup(Kod);
    return g ? QString::fromUtf8(g->TahsilatBaslik) : QString();
}
QString OdemeGrubuBasligi(int Kod) {
    const TGrup* g = Grup(Kod);
    return g ? QString::fromUtf8(g->OdemeBaslik) : QString();
}
QString TahsilatGrubuMetni(int Kod) {
    const TGrup* g = Grup(Kod);
    return g ? QString::fromUtf8(g->TahsilatMetin) : QString();
}
QString OdemeGrubuMetni(int Kod) {
    const TGrup* g = Grup(Kod);
    return g ? QString::fromUtf8(g->OdemeMetin) : QString();
}
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::pair<int, QString>>& TahsilatGruplari() {
    static const auto l = Liste(true);
    return l;
}
const std::vector<std::pair<int, QString>>& OdemeGruplari() {
    static const auto l = Liste(false);
    return l;
}

// The order of the readers shows in the result: the stable sort keeps it within a group, so
// hand-entered cheques of group 20 come before those from KAMBIYO. The queries have no ORDER BY,
// so the order within one source is whatever the database delivers. A caller that needs due date
// order must sort for itself.
TListeler Hazirla(fb::Database& Db, const QDate& S, const QDate& E) {
    TListeler l;
    ElleGirilenler(Db, S, E, l);
    CekSenetler(Db, S, E, l);
    Faturalar(Db, S, E, l);
    Bakiyeler(Db, true, E, l);
    Bakiyeler(Db, false, E, l);
    std::stable_sort(l.Tahsilatlar.begin(), l.Tahsilatlar.end(),
                     [](const TSatir& a, const TSatir& b) { return a.TAHSILAT_GRUBU < b.TAHSILAT_GRUBU; });
    std::stable_sort(l.Odemeler.begin(), l.Odemeler.end(),
                     [](const TSatir& a, const TSatir& b) { return a.ODEME_GRUBU < b.ODEME_GRUBU; });
    return l;
}

// Gives nullopt when no row has the ID. Unlike ElleGirilenler it doesn't filter on the type, so a
// row the report leaves out can still be opened.
std::optional<TSatir> SatirOku(fb::Database& Db, int ID) {
    RaporSorgusu::TOkuma q(Db,
                           QStringLiteral("SELECT %1 FROM FINANSRAPORU WHERE ID=:ID").arg(kSatirSutunlari));
    q.Tamsayi("ID", ID);
    q.Ac();
    if (q.Bitti()) return std::nullopt;
    return ElleSatiri(q);
}

// An ID of 0 or less inserts, a positive one updates; the row's ID is returned either way.
// Permission and required fields are checked before the write transaction is opened, so a refusal
// touches nothing. ISLEM_ID, ISLEM_KODU and KAMBIYO_ID are not written, nor are the titles, which
// are derived from the group codes on reading.
int SatirKaydet(fb::Database& Db, const TSatir& S, const TYetkiSorgusu& Yetkili) {
    const bool yeni = S.ID <= 0;
    Yetki(Yetkili, yeni ? TYetki::Ekle : TYetki::Degistir);
    if (S.ISLEM_TIPI != itTahsilat && S.ISLEM_TIPI != itOdeme)
        throw EFinansmanRaporu(QStringLiteral("İşlem Tipi boş geçilemez."));
    // The report selects hand-entered rows by VADESI, so a row saved without one would match no
    // range.
    if (!S.VADESI.isValid()) throw EFinansmanRaporu(QStringLiteral("Vadesi boş geçilemez."));
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    fb::Statement q(&Db, &tr);
    // Both statements use the same parameter names, so one block of bindings serves them.
    // RETURNING ID gives the new key on insert and on update shows whether a row was hit.
    q.SetSQL(
        yeni ? QStringLiteral("INSERT INTO FINANSRAPORU (ISLEM_TIPI, TAHSILAT_GRUBU, ODEME_GRUBU, TARIH, "
                              "VADESI, SAAT, CARI_KOD, BELGE_NO, ACIKLAMA, TUTAR, DOVIZ_CINSI, DOVIZ_KURU, "
                              "DOVIZ_TUTAR) VALUES (:ISLEM_TIPI, :TAHSILAT_GRUBU, :ODEME_GRUBU, :TARIH, "
                              ":VADESI, :SAAT, :CARI_KOD, :BELGE_NO, :ACIKLAMA, :TUTAR, :DOVIZ_CINSI, "
                              ":DOVIZ_KURU, :DOVIZ_TUTAR) RETURNING ID")
             : QStringLiteral(
                   "UPDATE FINANSRAPORU SET ISLEM_TIPI=:ISLEM_TIPI, TAHSILAT_GRUBU=:TAHSILAT_GRUBU, "
                   "ODEME_GRUBU=:ODEME_GRUBU, TARIH=:TARIH, VADESI=:VADESI, SAAT=:SAAT, "
                   "CARI_KOD=:CARI_KOD, BELGE_NO=:BELGE_NO, ACIKLAMA=:ACIKLAMA, TUTAR=:TUTAR, "
                   "DOVIZ_CINSI=:DOVIZ_CINSI, DOVIZ_KURU=:DOVIZ_KURU, DOVIZ_TUTAR=:DOVIZ_TUTAR "
                   "WHERE ID=:ID RETURNING ID"));
    const auto p = [&q](const char* Ad) { return q.ParamByName(QLatin1String(Ad)); };
    p("ISLEM_TIPI")->SetAsInteger(S.ISLEM_TIPI);
    p("TAHSILAT_GRUBU")->SetAsInteger(S.TAHSILAT_GRUBU);
    p("ODEME_GRUBU")->SetAsInteger(S.ODEME_GRUBU);
    // A missing date or time is stored as null rather than as a zero value; the same goes for SAAT
    // below.
    if (S.TARIH.isValid())
        p("TARIH")->SetAsDate(TDateTime::fromQDate(S.TARIH));
    else
        p("TARIH")->Clear();
    p("VADESI")->SetAsDate(TDateTime::fromQDate(S.VADESI));
    if (S.SAAT.isValid())
        p("SAAT")->SetAsTime(TDateTime::fromQTime(S.SAAT));
    else
        p("SAAT")->Clear();
    p("CARI_KOD")->SetAsString(S.CARI_KOD);
    p("BELGE_NO")->SetAsString(S.BELGE_NO);
    p("ACIKLAMA")->SetAsString(S.ACIKLAMA);
    p("TUTAR")->SetAsCurrency(S.TUTAR);
    p("DOVIZ_CINSI")->SetAsInteger(S.DOVIZ_CINSI);
    p("DOVIZ_KURU")->SetAsCurrency(S.DOVIZ_KURU);
    p("DOVIZ_TUTAR")->SetAsCurrency(S.DOVIZ_TUTAR);
    // The INSERT has no ID parameter, so this is bound for an update only.
    if (!yeni) p("ID")->SetAsInteger(S.ID);
    q.ExecQuery();
    // An update that matches no row, for instance because it was deleted meanwhile, returns a null
    // ID. The statement is closed and the transaction rolled back before the exception leaves.
    if (q.Fields(0)->IsNull()) {
        q.Close();
        tr.Rollback();
        throw EFinansmanRaporu(QStringLiteral("Kayıt bulunamadı."));
    }
    // The ID is read while the statement is still open, and the statement is closed before the
    // commit.
    const int id = q.Fields(0)->AsInteger();
    q.Close();
    yazma.Onayla();
    return id;
}

// The permission check comes before the transaction is opened. An ID that doesn't exist deletes
// nothing and raises no error, unlike an update in SatirKaydet.
void SatirSil(fb::Database& Db, int ID, const TYetkiSorgusu& Yetkili) {
    Yetki(Yetkili, TYetki::Sil);
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("DELETE FROM FINANSRAPORU WHERE ID=:ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    q.Close();
    yazma.Onayla();
}

} // namespace FinansmanRaporu
