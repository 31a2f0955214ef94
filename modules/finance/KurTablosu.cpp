/*
 * Keeps a screen's list of currencies and the KURLAR rows of one date in step. SabitSatirlar makes
 * the list, KurlariOku fills it from the database and KurlariKaydet writes it back. A list row and
 * a stored row are matched by date and currency code; the database ID is looked up again at each
 * save and not carried in the row. The six special rates travel as an array whose positions follow
 * the column names in kOzel, which reading, writing and OzelSutunu share.
 */
#include "modules/finance/KurTablosu.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

namespace KurTablosu {

using namespace AlanOkuma;

namespace {

// Rates are stored per unit, so the yen and the rial are shown for one unit too.
constexpr std::pair<int, const char16_t*> kSabitler[] = {
    {1, u"1 ABD DOLARI"},
    {4, u"1 EURO"},
    {2, u"1 AVUSTRALYA DOLARI"},
    {3, u"1 DANİMARKA KRONU"},
    {5, u"1 İNGİLİZ STERLİNİ"},
    {6, u"1 İSVİÇRE FRANGI"},
    {7, u"1 İSVEÇ KRONU"},
    {8, u"1 KANADA DOLARI"},
    {9, u"1 KUVEYT DİNARI"},
    {10, u"1 NORVEÇ KRONU"},
    {11, u"1 SUUDİ ARABİSTAN RİYALİ"},
    {12, u"1 JAPON YENİ"},
    {13, u"1 BULGAR LEVASI"},
    {14, u"1 RUMEN LEYİ"},
    {15, u"1 RUS RUBLESİ"},
    {16, u"1 İRAN RİYALİ"},
    {18, u"1 ÇİN YUANI"},
    {19, u"1 PAKİSTAN RUPİSİ"},
};

// Indexed by the currency number, so the order is fixed: number 4 gives "EUR" and 12 gives "JPY".
// Positions 0 and 17 have a code but no row in kSabitler; they must stay, or the later codes would
// shift.
constexpr const char* kKodlar[] = {"TL",  "USD", "AUD", "DKK", "EUR", "GBP", "CHF", "SEK", "CAD", "KWD",
                                   "NOK", "SAR", "JPY", "BGN", "RON", "RUB", "IRR", "SDG", "CNY", "PKR"};

// The order is that of TKurSatiri::Ozel: position 2 is OZEL2_ALIS. The names serve both as columns
// and as parameter names in the save.
constexpr const char* kOzel[] = {"OZEL1_ALIS",  "OZEL1_SATIS", "OZEL2_ALIS",
                                 "OZEL2_SATIS", "OZEL3_ALIS",  "OZEL3_SATIS"};

} // namespace

// Only the rates count; a row with a code, a name or a publication date but no rate is still
// empty. The raw values are compared, so even a rate of 0.0001 makes the row count as filled.
bool TKurSatiri::Bos() const {
    if (Alis.raw() || Satis.raw() || EfektifAlis.raw() || EfektifSatis.raw()) return false;
    for (const Currency& o : Ozel)
        if (o.raw()) return false;
    return true;
}

// i must be 0 to 5; it is not checked here.
QString OzelSutunu(int i) {
    return QLatin1String(kOzel[i]);
}

// The number picks the code out of kKodlar, so a currency added to kSabitler needs its code at
// that same position.
QList<TKurSatiri> SabitSatirlar() {
    QList<TKurSatiri> r;
    for (const auto& [no, ad] : kSabitler) {
        TKurSatiri s;
        s.DovizNo = no;
        s.Kod = QLatin1String(kKodlar[no]);
        s.Adi = QString::fromUtf16(ad);
        r << s;
    }
    return r;
}

TOkumaSonucu KurlariOku(fb::Database& Db, const QDate& Tarih, QList<TKurSatiri>& Satirlar) {
    TOkumaSonucu sonuc;
    for (TKurSatiri& s : Satirlar) {
        // Each row is cut back to its number, code and name before anything is read. Otherwise a
        // currency with no stored row for the new date would go on showing the rates of the date
        // before. This happens ahead of the date check, so an invalid date leaves the list blank.
        const TKurSatiri bos = [&] {
            TKurSatiri b;
            b.DovizNo = s.DovizNo;
            b.Kod = s.Kod;
            b.Adi = s.Adi;
            return b;
        }();
        s = bos;
    }
    if (!Tarih.isValid()) return sonuc;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT * FROM KURLAR WHERE TARIH = :TARIH ORDER BY ID"));
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ExecQuery();
    while (!q.Eof()) {
        // Set for a row of any code, so the date can count as stored even when none of the list's
        // rows gets a rate.
        sonuc.KayitliKurBulundu = true;
        const QString kod = q.FieldByName(QStringLiteral("DOVIZ_CINSI"))->AsString().trimmed();
        for (TKurSatiri& s : Satirlar) {
            // The codes are compared without regard to case, and the stored one is trimmed first,
            // so "usd " still finds the USD row.
            if (s.Kod.compare(kod, Qt::CaseInsensitive) != 0) continue;
            s.Tarih = Takvim(q, "TARIH");
            s.YayimTarihi = Takvim(q, "YAYIM_TARIHI");
            s.Alis = Para(q, "TCMB_DOVIZ_ALIS");
            s.Satis = Para(q, "TCMB_DOVIZ_SATIS");
            s.EfektifAlis = Para(q, "TCMB_EFEKTIF_ALIS");
            s.EfektifSatis = Para(q, "TCMB_EFEKTIF_SATIS");
            for (int i = 0; i < 6; ++i)
                s.Ozel[size_t(i)] = Para(q, kOzel[i]);
            // A row without a publication date leaves the one found before it; with several dates
            // the last one read stays.
            if (s.YayimTarihi.isValid()) sonuc.YayimlamaTarihi = s.YayimTarihi;
            break;
        }
        q.Next();
    }
    return sonuc;
}

// Each currency is looked up first, then updated or inserted, all inside one transaction that is
// confirmed after the last row. An invalid date writes nothing.
void KurlariKaydet(fb::Database& Db, const QDate& Tarih, const QList<TKurSatiri>& Satirlar) {
    if (!Tarih.isValid()) return;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::AnlikKayitParametreleri(30000));
    for (const TKurSatiri& s : Satirlar) {
        int id = 0;
        {
            fb::Statement q(&Db, &yazma.Tr);
            // WITH LOCK holds the found row until the transaction ends, so no one else can change
            // or delete it between this lookup and the update below.
            q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM KURLAR WHERE TARIH = :TARIH AND DOVIZ_CINSI "
                                    "= :KOD ORDER BY ID WITH LOCK"));
            q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(s.Kod);
            q.ExecQuery();
            if (!q.Eof()) id = q.Fields(0)->AsInteger();
            q.Close();
        }
        // A currency nothing was entered for, and nothing is stored for, stays out.
        if (id == 0 && s.Bos()) continue;
        // By now the row is stored or has a rate. A stored row whose rates were all cleared is
        // updated to zeros, not deleted. Both statements use the same parameter names, which lets
        // one block of bindings below serve the two; only :ID belongs to the update alone.
        QString sql =
            id ? QStringLiteral("UPDATE KURLAR SET TARIH = :TARIH, YAYIM_TARIHI = :YAYIM, YIL = :YIL, "
                                "DOVIZ_CINSI = :KOD, DOVIZ_CINSI_ACIKLAMA = :AD, TCMB_DOVIZ_ALIS = :A, "
                                "TCMB_DOVIZ_SATIS = :S, TCMB_EFEKTIF_ALIS = :EA, TCMB_EFEKTIF_SATIS = :ES")
               : QStringLiteral("INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, "
                                "DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
                                "TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS");
        if (id) {
            // arg replaces both %1 marks at once, giving ", OZEL1_ALIS = :OZEL1_ALIS".
            for (const char* o : kOzel)
                sql += QStringLiteral(", %1 = :%1").arg(QLatin1String(o));
            sql += QStringLiteral(" WHERE ID = :ID");
        } else {
            for (const char* o : kOzel)
                sql += QStringLiteral(", ") + QLatin1String(o);
            sql += QStringLiteral(") VALUES (:TARIH, :YAYIM, :YIL, :KOD, :AD, :A, :S, :EA, :ES");
            for (const char* o : kOzel)
                sql += QStringLiteral(", :") + QLatin1String(o);
            sql += u')';
        }
        fb::Statement st(&Db, &yazma.Tr);
        st.SetSQL(sql);
        if (id) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        // The screen's date on every row, whatever the row showed.
        st.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
        if (s.YayimTarihi.isValid())
            st.ParamByName(QStringLiteral("YAYIM"))->SetAsDate(TDateTime::fromQDate(s.YayimTarihi));
        else
            st.ParamByName(QStringLiteral("YAYIM"))->SetAsVariant(Variant::null());
        // The year follows the date of the row, not the publication date: rates published on
        // 29.12.2023 and kept under 01.01.2024 get 2024.
        st.ParamByName(QStringLiteral("YIL"))->SetAsInteger(Tarih.year());
        st.ParamByName(QStringLiteral("KOD"))->SetAsString(s.Kod);
        // Fifteen characters are kept, so "1 AVUSTRALYA DOLARI" is stored as "1 AVUSTRALYA DO".
        // KurlariOku does not read this column back, and the screen keeps the full name.
        st.ParamByName(QStringLiteral("AD"))->SetAsString(s.Adi.left(15));
        st.ParamByName(QStringLiteral("A"))->SetAsCurrency(s.Alis);
        st.ParamByName(QStringLiteral("S"))->SetAsCurrency(s.Satis);
        st.ParamByName(QStringLiteral("EA"))->SetAsCurrency(s.EfektifAlis);
        st.ParamByName(QStringLiteral("ES"))->SetAsCurrency(s.EfektifSatis);
        for (int i = 0; i < 6; ++i)
            st.ParamByName(QLatin1String(kOzel[i]))->SetAsCurrency(s.Ozel[size_t(i)]);
        st.ExecQuery();
        st.Close();
    }
    yazma.Onayla();
}

// Goes by date alone, so rows with codes outside the fixed list are deleted too. The count is read
// before the statement is closed.
int KurlariSil(fb::Database& Db, const QDate& Tarih) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM KURLAR WHERE TARIH = :TARIH"));
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ExecQuery();
    const int n = int(q.RowsAffected());
    q.Close();
    yazma.Onayla();
    return n;
}

} // namespace KurTablosu
