/*
 * Maps three record types to their table columns and moves values between them and database
 * statements. Each type has one field table that ties a record member to its column, column type
 * and rules; the SQL column lists, the parameter binding and the row reading are all driven by it.
 * To write, a caller builds the SQL with YazilanSutunlar, prepares it and fills it with
 * KaydiParametrelereYaz; to read, it selects OkunanSutunlar and calls SatiriKaydaOku on the
 * current row. The same table, or the same choice made by AlanSecimi, has to be used in both
 * steps, since names and positions come from it.
 */
#include "modules/documents/BelgeKayitlari.h"

#include "modules/common/AlanOkuma.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/Exception.h"

#include <QSet>
#include <QStringList>

namespace OrtakIslemler {

// The three shared records are single objects for the whole program and have no lock. What one
// user leaves in them is still there for the next, so a record should be cleared before it is
// filled for another document.
TIslemListesiKaydi OrtakIslemListesiKaydi;
TIslemKaydi OrtakIslemKaydi;
TKambiyoKayitlari OrtakKambiyoKaydi;

// Replacing the whole record by a fresh one also resets members added to the type later, with no
// list to keep up here. The object stays the same one, so references to it remain good and see the
// cleared values.
void IslemListesiKaydiTemizle(TIslemListesiKaydi& Kayit) {
    Kayit = TIslemListesiKaydi{};
    // The starting values that differ come after the replacement; set before it, they would be
    // lost.
    Kayit.DURUM = -1;
    Kayit.DOVIZ_ADI = QStringLiteral("TL");
}

// Unlike the header record, a line record gets no special starting values: it is left exactly as
// its type's own defaults make it.
void IslemKaydiTemizle(TIslemKaydi& Kayit) {
    Kayit = TIslemKaydi{};
}

// Also resets ID, which for this record is an ordinary column that is both read and written.
void KambiyoKaydiTemizle(TKambiyoKayitlari& Kayit) {
    Kayit = TKambiyoKayitlari{};
}

// Turns a lead time in minutes into the text of the reminder choice, the opposite way of
// HatirlatmaSuresiMetni, which reads the number and the unit back out of the text. Changing a
// wording here must keep the number in front and the unit word after it, or the text is read back
// as 0 minutes. Just the listed lengths have a text, so 60 gives "1 Saat Önce" while 90 matches no
// case.
void HatirlatmaSureleriDoldur(int Dakika, QString& Metin) {
    switch (Dakika) {
    // The one text without a number; it is read back as 0 because it does not start with one.
    case 0:
        Metin = QStringLiteral("Zamanında");
        break;
    case 15:
        Metin = QStringLiteral("15 Dakika Önce");
        break;
    case 30:
        Metin = QStringLiteral("30 Dakika Önce");
        break;
    case 60:
        Metin = QStringLiteral("1 Saat Önce");
        break;
    case 120:
        Metin = QStringLiteral("2 Saat Önce");
        break;
    case 180:
        Metin = QStringLiteral("3 Saat Önce");
        break;
    // One day is 24 x 60 = 1440 minutes; the two cases after it are 2 and 3 times that.
    case 1440:
        Metin = QStringLiteral("1 Gün Önce");
        break;
    case 2880:
        Metin = QStringLiteral("2 Gün Önce");
        break;
    case 4320:
        Metin = QStringLiteral("3 Gün Önce");
        break;
    // One week is 7 x 1440 = 10080 minutes and has the week wording, not "7 Gün Önce".
    case 10080:
        Metin = QStringLiteral("1 Hafta Önce");
        break;
    // Any other number leaves Metin as the caller passed it, so a caller that reuses a string
    // should set it first or it keeps the former text.
    default:
        break;
    }
}

namespace {

// Shortens the rows of the field tables. T and U are deduced from the member pointer, so a row
// cannot name a member of another record, and a member whose type the descriptor cannot hold is
// refused when compiling. Nothing compares Tur or the column name with the real database column; a
// wrong name shows up when the statement is used.
template <class T, class U>
TKayitAlani<T> A(const char16_t* Alan, const char16_t* Sutun, U T::*Uye, TSutunTuru Tur, unsigned Kurallar) {
    return TKayitAlani<T>{Alan, Sutun, Uye, Tur, Kurallar};
}

// Writing ------------------------------------------------------------------------------------------

void TamsayiYaz(fb::SqlVar& P, TSutunTuru Tur, int64_t V) {
    // A whole number in a text column (a paper's currency flag) is stored as its digits.
    if (Tur == TSutunTuru::Metin)
        P.SetAsString(QString::number(V));
    else
        P.SetAsInt64(V);
}

// Puts one member into one parameter. The member's C++ type picks the branch when compiling, and
// the column type and the rules then settle the form of the value. Three rules are looked at here:
// Kes100, BosTarihNull and ParaOlarak. Yazilmaz is not, so the callers must have left such fields
// out already. The chain has no last else: a new member type would compile and write nothing until
// it gets a branch here and in AlanOku.
template <class T> void AlanYaz(const T& Kayit, const TKayitAlani<T>& A, fb::SqlVar& P) {
    std::visit(
        [&](auto Uye) {
            using U = std::decay_t<decltype(Kayit.*Uye)>;
            // A reference, so long texts are not copied just to be looked at.
            const U& V = Kayit.*Uye;
            // Both integer types widen to 64 bits without loss; TamsayiYaz then decides between a
            // number and its digits.
            if constexpr (std::is_same_v<U, int> || std::is_same_v<U, uint16_t>) {
                TamsayiYaz(P, A.SutunTuru, V);
            } else if constexpr (std::is_same_v<U, QString>) {
                // The cut counts UTF-16 units: a 130-character ACIKLAMA is stored as its first
                // 100, a shorter one unchanged. The record itself keeps the full text, so after
                // saving it can differ from the stored row until it is read again.
                P.SetAsString((A.Kurallar & Kes100) ? V.left(100) : V);
            } else if constexpr (std::is_same_v<U, TDateTime>) {
                // Without the rule an empty date is passed on through SetAsDateTime like any other
                // value, so whether a date column can become NULL here is decided by its row in
                // the field table.
                if (V.isEmpty() && (A.Kurallar & BosTarihNull))
                    P.Clear();
                else
                    P.SetAsDateTime(V);
            } else if constexpr (std::is_same_v<U, Currency>) {
                // A money value whose column is marked as a decimal goes over as a double; the
                // reading side makes the same distinction, so both must follow the same mark in
                // the table.
                if (A.SutunTuru == TSutunTuru::Ondalik)
                    P.SetAsDouble(V.toDouble());
                else
                    P.SetAsCurrency(V);
            } else if constexpr (std::is_same_v<U, double>) {
                // With the rule a double passes through Currency first and so takes on that type's
                // precision before it is stored. AlanOku reads such a field through Currency as
                // well.
                if (A.Kurallar & ParaOlarak)
                    P.SetAsCurrency(Currency::fromDouble(V));
                else
                    P.SetAsDouble(V);
            } else if constexpr (std::is_same_v<U, bool>) {
                // The parameter itself tells whether the column is text; the table's Mantiksal
                // mark is not consulted. The same record therefore works with a "T"/"F" column and
                // with a real boolean one, but the statement must know its parameter types by now.
                if (P.Info().IsText())
                    P.SetAsString(V ? QStringLiteral("T") : QStringLiteral("F"));
                else
                    P.SetAsBoolean(V);
            }
        },
        A.Uye);
}

// Reading ------------------------------------------------------------------------------------------

int64_t TamsayiOku(const fb::SqlVar& F) {
    // NULL reads as 0 and cannot be told from a stored 0. If the record is written back, a number
    // goes into the column, not NULL.
    if (F.IsNull()) return 0;
    if (F.Info().IsText()) {
        // A text column holding nothing or just blanks also counts as 0; this is caught here so
        // that an empty text is not handed to the number conversion below.
        const QString s = F.AsString().trimmed();
        if (s.isEmpty()) return 0;
    }
    return F.AsInt64();
}

// Gives the empty date both for NULL and for a value the conversion rejects, so one bad date does
// not stop the reading of the whole row. The price is that the two look alike afterwards: if the
// record is saved again, a field with BosTarihNull is stored as NULL in place of the unreadable
// value.
TDateTime TarihOku(const fb::SqlVar& F) {
    if (F.IsNull()) return TDateTime();
    try {
        return F.AsDateTime();
    } catch (const std::exception&) {
        return TDateTime(); // an unreadable date reads as the empty date
    }
}

// The counterpart of AlanYaz, with the same branches by member type. For numbers, dates and
// booleans, NULL becomes the type's empty value, so a NULL number or boolean does not survive
// reading and saving, while a NULL date does where the field has BosTarihNull. Kes100 plays no
// part in reading: the text is taken as the column holds it. Okunmaz is not tested here;
// SatiriKaydaOku skips those fields before the call.
template <class T> void AlanOku(const fb::SqlVar& F, const TKayitAlani<T>& A, T& Kayit) {
    std::visit(
        [&](auto Uye) {
            using U = std::decay_t<decltype(Kayit.*Uye)>;
            U& V = Kayit.*Uye;
            if constexpr (std::is_same_v<U, int>) {
                // The 64-bit value is narrowed to int, so the column's values must fit that range.
                V = int(TamsayiOku(F));
            } else if constexpr (std::is_same_v<U, uint16_t>) {
                // The member holds 0 to 65535 and the cast wraps outside it: 70000 would become
                // 70000 - 65536 = 4464, and -1 would become 65535.
                V = uint16_t(TamsayiOku(F));
            } else if constexpr (std::is_same_v<U, QString>) {
                V = AlanOkuma::Metin(&F);
            } else if constexpr (std::is_same_v<U, TDateTime>) {
                V = TarihOku(F);
            } else if constexpr (std::is_same_v<U, Currency>) {
                // NULL is settled before any conversion is tried. After that the column mark
                // chooses the same way as in writing: a decimal column is fetched as a double and
                // turned into Currency, any other is fetched as Currency directly.
                if (F.IsNull())
                    V = Currency();
                else if (A.SutunTuru == TSutunTuru::Ondalik)
                    V = Currency::fromDouble(F.AsDouble());
                else
                    V = F.AsCurrency();
            } else if constexpr (std::is_same_v<U, double>) {
                // Follows the rule the value was written with: a ParaOlarak field comes back
                // through Currency, so the member holds the amount at that precision.
                if (F.IsNull())
                    V = 0;
                else if (A.Kurallar & ParaOlarak)
                    V = F.AsCurrency().toDouble();
                else
                    V = F.AsDouble();
            } else if constexpr (std::is_same_v<U, bool>) {
                // A text column counts as true for "T" or "t" after trimming, which takes care of
                // the blanks that pad a CHAR column. Any other text, such as "1" or "E", reads as
                // false, and so does NULL.
                if (F.IsNull())
                    V = false;
                else if (F.Info().IsText())
                    V = F.AsString().trimmed().compare(u"T", Qt::CaseInsensitive) == 0;
                else
                    V = F.AsBoolean();
            }
        },
        A.Uye);
}

} // namespace

// The field table of the document header. It is built on the first call and shared by reference
// from then on, so callers can keep that reference. The order of the rows is the order of the
// columns in the SQL lists and of the resolved parameters; moving a row is harmless as long as
// both are made from this table, but not for SQL text with a fixed order of its own.
const std::vector<TKayitAlani<TIslemListesiKaydi>>& IslemListesiAlanlari() {
    // ID, ENTEGRE_EDILDI and ENTEGRE_EDILECEK are neither written nor read, so these members keep
    // what the record already held. ACIKLAMA is cut, while NOTLAR and the NOT fields go in whole.
    // Two members have a column of another name: EFATURATURU is stored in EFATURA_TURU and
    // TESLIM_TARIHI in TESLIM_TARIH. TARIH_ISLEM also carries BosIseBelgeTarihi, which AlanYaz
    // does not look at: handed over empty, it is stored as NULL.
    static const std::vector<TKayitAlani<TIslemListesiKaydi>> Alanlar = {
        A(u"ID", u"ID", &TIslemListesiKaydi::ID, TSutunTuru::Tamsayi, Yazilmaz | Okunmaz),
        A(u"ISLEM_ID", u"ISLEM_ID", &TIslemListesiKaydi::ISLEM_ID, TSutunTuru::Tamsayi, 0),
        A(u"ISLEM_KODU", u"ISLEM_KODU", &TIslemListesiKaydi::ISLEM_KODU, TSutunTuru::Tamsayi, 0),
        A(u"TARIH", u"TARIH", &TIslemListesiKaydi::TARIH, TSutunTuru::Tarih, BosTarihNull),
        A(u"TARIH_ISLEM", u"TARIH_ISLEM", &TIslemListesiKaydi::TARIH_ISLEM, TSutunTuru::Tarih,
          BosIseBelgeTarihi | BosTarihNull),
        A(u"BELGE_NO", u"BELGE_NO", &TIslemListesiKaydi::BELGE_NO, TSutunTuru::Metin, 0),
        A(u"TAKIP_KODU", u"TAKIP_KODU", &TIslemListesiKaydi::TAKIP_KODU, TSutunTuru::Metin, 0),
        A(u"PLASIYER_KODU", u"PLASIYER_KODU", &TIslemListesiKaydi::PLASIYER_KODU, TSutunTuru::Metin, 0),
        A(u"ACIKLAMA", u"ACIKLAMA", &TIslemListesiKaydi::ACIKLAMA, TSutunTuru::Metin, Kes100),
        A(u"VADE", u"VADE", &TIslemListesiKaydi::VADE, TSutunTuru::Tarih, BosTarihNull),
        A(u"TUTAR", u"TUTAR", &TIslemListesiKaydi::TUTAR, TSutunTuru::Para, 0),
        A(u"ORJINAL_TUTAR", u"ORJINAL_TUTAR", &TIslemListesiKaydi::ORJINAL_TUTAR, TSutunTuru::Para, 0),
        A(u"TUTAR2", u"TUTAR2", &TIslemListesiKaydi::TUTAR2, TSutunTuru::Para, 0),
        A(u"TUTAR3", u"TUTAR3", &TIslemListesiKaydi::TUTAR3, TSutunTuru::Para, 0),
        A(u"TUTAR4", u"TUTAR4", &TIslemListesiKaydi::TUTAR4, TSutunTuru::Para, 0),
        A(u"BRUT_TUTAR", u"BRUT_TUTAR", &TIslemListesiKaydi::BRUT_TUTAR, TSutunTuru::Para, 0),
        A(u"BEDELSIZ_TOPLAM", u"BEDELSIZ_TOPLAM", &TIslemListesiKaydi::BEDELSIZ_TOPLAM, TSutunTuru::Para, 0),
        A(u"ISKONTO_TUTAR", u"ISKONTO_TUTAR", &TIslemListesiKaydi::ISKONTO_TUTAR, TSutunTuru::Para, 0),
        A(u"KDV_TUTAR", u"KDV_TUTAR", &TIslemListesiKaydi::KDV_TUTAR, TSutunTuru::Para, 0),
        A(u"KDV_TEVKIFAT", u"KDV_TEVKIFAT", &TIslemListesiKaydi::KDV_TEVKIFAT, TSutunTuru::Para, 0),
        A(u"DOVIZ_TUTAR", u"DOVIZ_TUTAR", &TIslemListesiKaydi::DOVIZ_TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_ISKONTO_TUTAR", u"DOVIZ_ISKONTO_TUTAR", &TIslemListesiKaydi::DOVIZ_ISKONTO_TUTAR,
          TSutunTuru::Para, 0),
        A(u"KDV_DOVIZ_TUTAR", u"KDV_DOVIZ_TUTAR", &TIslemListesiKaydi::KDV_DOVIZ_TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_KURU", u"DOVIZ_KURU", &TIslemListesiKaydi::DOVIZ_KURU, TSutunTuru::Ondalik, 0),
        A(u"ORJINAL_DOVIZ", u"ORJINAL_DOVIZ", &TIslemListesiKaydi::ORJINAL_DOVIZ, TSutunTuru::Tamsayi, 0),
        A(u"DOVIZ_CINSI", u"DOVIZ_CINSI", &TIslemListesiKaydi::DOVIZ_CINSI, TSutunTuru::Tamsayi, 0),
        A(u"RAPOR_DOVIZ_CINSI", u"RAPOR_DOVIZ_CINSI", &TIslemListesiKaydi::RAPOR_DOVIZ_CINSI,
          TSutunTuru::Tamsayi, 0),
        A(u"RAPOR_DOVIZ_KURU", u"RAPOR_DOVIZ_KURU", &TIslemListesiKaydi::RAPOR_DOVIZ_KURU,
          TSutunTuru::Ondalik, 0),
        A(u"RAPOR_DOVIZ_KDV_TUTAR", u"RAPOR_DOVIZ_KDV_TUTAR", &TIslemListesiKaydi::RAPOR_DOVIZ_KDV_TUTAR,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_ISKONTO", u"RAPOR_DOVIZ_ISKONTO", &TIslemListesiKaydi::RAPOR_DOVIZ_ISKONTO,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_TUTAR", u"RAPOR_DOVIZ_TUTAR", &TIslemListesiKaydi::RAPOR_DOVIZ_TUTAR,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_KDV_TEV", u"RAPOR_DOVIZ_KDV_TEV", &TIslemListesiKaydi::RAPOR_DOVIZ_KDV_TEV,
          TSutunTuru::Para, 0),
        A(u"KOD", u"KOD", &TIslemListesiKaydi::KOD, TSutunTuru::Metin, 0),
        A(u"KOD2", u"KOD2", &TIslemListesiKaydi::KOD2, TSutunTuru::Metin, 0),
        A(u"KOD3", u"KOD3", &TIslemListesiKaydi::KOD3, TSutunTuru::Metin, 0),
        A(u"KOD4", u"KOD4", &TIslemListesiKaydi::KOD4, TSutunTuru::Metin, 0),
        A(u"DEPO_KOD", u"DEPO_KOD", &TIslemListesiKaydi::DEPO_KOD, TSutunTuru::Metin, 0),
        A(u"IRSALIYE_TARIH", u"IRSALIYE_TARIH", &TIslemListesiKaydi::IRSALIYE_TARIH, TSutunTuru::Tarih,
          BosTarihNull),
        A(u"SAAT", u"SAAT", &TIslemListesiKaydi::SAAT, TSutunTuru::Metin, 0),
        A(u"IRSALIYE_NO", u"IRSALIYE_NO", &TIslemListesiKaydi::IRSALIYE_NO, TSutunTuru::Metin, 0),
        A(u"TESLIM_ALAN", u"TESLIM_ALAN", &TIslemListesiKaydi::TESLIM_ALAN, TSutunTuru::Metin, 0),
        A(u"TESLIM_EDEN", u"TESLIM_EDEN", &TIslemListesiKaydi::TESLIM_EDEN, TSutunTuru::Metin, 0),
        A(u"NAKLIYECI_ID", u"NAKLIYECI_ID", &TIslemListesiKaydi::NAKLIYECI_ID, TSutunTuru::Tamsayi, 0),
        A(u"NOTLAR", u"NOTLAR", &TIslemListesiKaydi::NOTLAR, TSutunTuru::Metin, 0),
        A(u"ORT_VADE", u"ORT_VADE", &TIslemListesiKaydi::ORT_VADE, TSutunTuru::Tarih, BosTarihNull),
        A(u"BUGUNKU_DEGER", u"BUGUNKU_DEGER", &TIslemListesiKaydi::BUGUNKU_DEGER, TSutunTuru::Para, 0),
        A(u"FAIZ_ORANI", u"FAIZ_ORANI", &TIslemListesiKaydi::FAIZ_ORANI, TSutunTuru::Para, 0),
        A(u"GELIR_GIDER_KOD", u"GELIR_GIDER_KOD", &TIslemListesiKaydi::GELIR_GIDER_KOD, TSutunTuru::Metin, 0),
        A(u"GELIR_KOD", u"GELIR_KOD", &TIslemListesiKaydi::GELIR_KOD, TSutunTuru::Metin, 0),
        A(u"KASA_KOD", u"KASA_KOD", &TIslemListesiKaydi::KASA_KOD, TSutunTuru::Metin, 0),
        A(u"UYE_NO", u"UYE_NO", &TIslemListesiKaydi::UYE_NO, TSutunTuru::Metin, 0),
        A(u"CARI_KOD", u"CARI_KOD", &TIslemListesiKaydi::CARI_KOD, TSutunTuru::Metin, 0),
        A(u"TESLIMCARI_KOD", u"TESLIMCARI_KOD", &TIslemListesiKaydi::TESLIMCARI_KOD, TSutunTuru::Metin, 0),
        A(u"BANKA_KOD", u"BANKA_KOD", &TIslemListesiKaydi::BANKA_KOD, TSutunTuru::Metin, 0),
        A(u"PERSONEL_KOD", u"PERSONEL_KOD", &TIslemListesiKaydi::PERSONEL_KOD, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD", u"OZEL_KOD", &TIslemListesiKaydi::OZEL_KOD, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD2", u"OZEL_KOD2", &TIslemListesiKaydi::OZEL_KOD2, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD3", u"OZEL_KOD3", &TIslemListesiKaydi::OZEL_KOD3, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD4", u"OZEL_KOD4", &TIslemListesiKaydi::OZEL_KOD4, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD5", u"OZEL_KOD5", &TIslemListesiKaydi::OZEL_KOD5, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD6", u"OZEL_KOD6", &TIslemListesiKaydi::OZEL_KOD6, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD7", u"OZEL_KOD7", &TIslemListesiKaydi::OZEL_KOD7, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD8", u"OZEL_KOD8", &TIslemListesiKaydi::OZEL_KOD8, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD9", u"OZEL_KOD9", &TIslemListesiKaydi::OZEL_KOD9, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD10", u"OZEL_KOD10", &TIslemListesiKaydi::OZEL_KOD10, TSutunTuru::Metin, 0),
        A(u"BAGLANTI_ID", u"BAGLANTI_ID", &TIslemListesiKaydi::BAGLANTI_ID, TSutunTuru::Tamsayi, 0),
        A(u"ENTEGRE_ID", u"ENTEGRE_ID", &TIslemListesiKaydi::ENTEGRE_ID, TSutunTuru::Tamsayi, 0),
        A(u"ENTEGRE_EDILSIN", u"ENTEGRE_EDILSIN", &TIslemListesiKaydi::ENTEGRE_EDILSIN, TSutunTuru::Metin, 0),
        A(u"ENTEGRE_EDILDI", u"ENTEGRE_EDILDI", &TIslemListesiKaydi::ENTEGRE_EDILDI, TSutunTuru::Metin,
          Yazilmaz | Okunmaz),
        A(u"ENTEGRE_EDILECEK", u"ENTEGRE_EDILECEK", &TIslemListesiKaydi::ENTEGRE_EDILECEK, TSutunTuru::Metin,
          Yazilmaz | Okunmaz),
        A(u"ILK_OLUSTURMA", u"ILK_OLUSTURMA", &TIslemListesiKaydi::ILK_OLUSTURMA, TSutunTuru::Tarih, 0),
        A(u"ILK_OLUSTURMA_KULNO", u"ILK_OLUSTURMA_KULNO", &TIslemListesiKaydi::ILK_OLUSTURMA_KULNO,
          TSutunTuru::Metin, 0),
        A(u"SON_OLUSTURMA", u"SON_OLUSTURMA", &TIslemListesiKaydi::SON_OLUSTURMA, TSutunTuru::Tarih, 0),
        A(u"SON_OLUSTURMA_KULNO", u"SON_OLUSTURMA_KULNO", &TIslemListesiKaydi::SON_OLUSTURMA_KULNO,
          TSutunTuru::Metin, 0),
        A(u"DURUM", u"DURUM", &TIslemListesiKaydi::DURUM, TSutunTuru::Tamsayi, 0),
        A(u"ISLEM_KODU2", u"ISLEM_KODU2", &TIslemListesiKaydi::ISLEM_KODU2, TSutunTuru::Tamsayi, 0),
        A(u"NOT1", u"NOT1", &TIslemListesiKaydi::NOT1, TSutunTuru::Metin, 0),
        A(u"NOT2", u"NOT2", &TIslemListesiKaydi::NOT2, TSutunTuru::Metin, 0),
        A(u"NOT3", u"NOT3", &TIslemListesiKaydi::NOT3, TSutunTuru::Metin, 0),
        A(u"ISK_ORAN1", u"ISK_ORAN1", &TIslemListesiKaydi::ISK_ORAN1, TSutunTuru::Para, 0),
        A(u"ISK_ORAN2", u"ISK_ORAN2", &TIslemListesiKaydi::ISK_ORAN2, TSutunTuru::Para, 0),
        A(u"ISK_ORAN3", u"ISK_ORAN3", &TIslemListesiKaydi::ISK_ORAN3, TSutunTuru::Para, 0),
        A(u"ISK_ORAN4", u"ISK_ORAN4", &TIslemListesiKaydi::ISK_ORAN4, TSutunTuru::Para, 0),
        A(u"ISK_ORAN5", u"ISK_ORAN5", &TIslemListesiKaydi::ISK_ORAN5, TSutunTuru::Para, 0),
        A(u"ISK_ORAN6", u"ISK_ORAN6", &TIslemListesiKaydi::ISK_ORAN6, TSutunTuru::Para, 0),
        A(u"ISK_ORAN7", u"ISK_ORAN7", &TIslemListesiKaydi::ISK_ORAN7, TSutunTuru::Para, 0),
        A(u"ISK_ORAN8", u"ISK_ORAN8", &TIslemListesiKaydi::ISK_ORAN8, TSutunTuru::Para, 0),
        A(u"ISK_TUTAR_TOPLU", u"ISK_TUTAR_TOPLU", &TIslemListesiKaydi::ISK_TUTAR_TOPLU, TSutunTuru::Para, 0),
        A(u"ISK_TUTAR_DOVIZ_TOPLU", u"ISK_TUTAR_DOVIZ_TOPLU", &TIslemListesiKaydi::ISK_TUTAR_DOVIZ_TOPLU,
          TSutunTuru::Para, 0),
        A(u"KASA_TUTAR", u"KASA_TUTAR", &TIslemListesiKaydi::KASA_TUTAR, TSutunTuru::Para, 0),
        A(u"BANKA_TUTAR", u"BANKA_TUTAR", &TIslemListesiKaydi::BANKA_TUTAR, TSutunTuru::Para, 0),
        A(u"ITHALATDOSYA", u"ITHALATDOSYA", &TIslemListesiKaydi::ITHALATDOSYA, TSutunTuru::Metin, 0),
        A(u"IHRACATDOSYA", u"IHRACATDOSYA", &TIslemListesiKaydi::IHRACATDOSYA, TSutunTuru::Metin, 0),
        A(u"GUMRUKBEYANNO", u"GUMRUKBEYANNO", &TIslemListesiKaydi::GUMRUKBEYANNO, TSutunTuru::Metin, 0),
        A(u"SIPARIS_SON_DURUM", u"SIPARIS_SON_DURUM", &TIslemListesiKaydi::SIPARIS_SON_DURUM,
          TSutunTuru::Tamsayi, 0),
        A(u"SEVKIYAT_TURU", u"SEVKIYAT_TURU", &TIslemListesiKaydi::SEVKIYAT_TURU, TSutunTuru::Metin, 0),
        A(u"ODEME_SEKLI", u"ODEME_SEKLI", &TIslemListesiKaydi::ODEME_SEKLI, TSutunTuru::Metin, 0),
        A(u"HATIRLATMA", u"HATIRLATMA", &TIslemListesiKaydi::HATIRLATMA, TSutunTuru::Mantiksal, 0),
        A(u"HATIRLATMA_ZAMANI", u"HATIRLATMA_ZAMANI", &TIslemListesiKaydi::HATIRLATMA_ZAMANI,
          TSutunTuru::Metin, 0),
        A(u"KURUM_ICI_NOT", u"KURUM_ICI_NOT", &TIslemListesiKaydi::KURUM_ICI_NOT, TSutunTuru::Metin, 0),
        A(u"TESLIM_YERI", u"TESLIM_YERI", &TIslemListesiKaydi::TESLIM_YERI, TSutunTuru::Metin, 0),
        A(u"TERMIN_TARIHI", u"TERMIN_TARIHI", &TIslemListesiKaydi::TERMIN_TARIHI, TSutunTuru::Tarih, 0),
        A(u"TOPLAM", u"TOPLAM", &TIslemListesiKaydi::TOPLAM, TSutunTuru::Para, 0),
        A(u"OTV", u"OTV", &TIslemListesiKaydi::OTV, TSutunTuru::Para, 0),
        A(u"STOPAJ", u"STOPAJ", &TIslemListesiKaydi::STOPAJ, TSutunTuru::Para, 0),
        A(u"OZEL_ILETISIM", u"OZEL_ILETISIM", &TIslemListesiKaydi::OZEL_ILETISIM, TSutunTuru::Para, 0),
        A(u"DOVIZ_TOPLAM", u"DOVIZ_TOPLAM", &TIslemListesiKaydi::DOVIZ_TOPLAM, TSutunTuru::Para, 0),
        A(u"DOVIZ_OTV", u"DOVIZ_OTV", &TIslemListesiKaydi::DOVIZ_OTV, TSutunTuru::Para, 0),
        A(u"DOVIZ_STOPAJ", u"DOVIZ_STOPAJ", &TIslemListesiKaydi::DOVIZ_STOPAJ, TSutunTuru::Para, 0),
        A(u"DOVIZ_KDV_TEVKIFAT", u"DOVIZ_KDV_TEVKIFAT", &TIslemListesiKaydi::DOVIZ_KDV_TEVKIFAT,
          TSutunTuru::Para, 0),
        A(u"DOVIZ_OZEL_ILETISIM", u"DOVIZ_OZEL_ILETISIM", &TIslemListesiKaydi::DOVIZ_OZEL_ILETISIM,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_TOPLAM", u"RAPOR_DOVIZ_TOPLAM", &TIslemListesiKaydi::RAPOR_DOVIZ_TOPLAM,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_BRUT_TUTAR", u"RAPOR_DOVIZ_BRUT_TUTAR", &TIslemListesiKaydi::RAPOR_DOVIZ_BRUT_TUTAR,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_OTV", u"RAPOR_DOVIZ_OTV", &TIslemListesiKaydi::RAPOR_DOVIZ_OTV, TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_STOPAJ", u"RAPOR_DOVIZ_STOPAJ", &TIslemListesiKaydi::RAPOR_DOVIZ_STOPAJ,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_OZEL_ILETISIM", u"RAPOR_DOVIZ_OZEL_ILETISIM",
          &TIslemListesiKaydi::RAPOR_DOVIZ_OZEL_ILETISIM, TSutunTuru::Para, 0),
        A(u"ISK_TUTAR_RAPOR_TOPLU", u"ISK_TUTAR_RAPOR_TOPLU", &TIslemListesiKaydi::ISK_TUTAR_RAPOR_TOPLU,
          TSutunTuru::Para, 0),
        A(u"CARI_ADRES_KODU", u"CARI_ADRES_KODU", &TIslemListesiKaydi::CARI_ADRES_KODU, TSutunTuru::Metin, 0),
        A(u"OZELTARIH1", u"OZELTARIH1", &TIslemListesiKaydi::OZELTARIH1, TSutunTuru::Tarih, BosTarihNull),
        A(u"OZELTARIH2", u"OZELTARIH2", &TIslemListesiKaydi::OZELTARIH2, TSutunTuru::Tarih, BosTarihNull),
        A(u"OZELTARIH3", u"OZELTARIH3", &TIslemListesiKaydi::OZELTARIH3, TSutunTuru::Tarih, BosTarihNull),
        A(u"OZELTUTAR1", u"OZELTUTAR1", &TIslemListesiKaydi::OZELTUTAR1, TSutunTuru::Para, 0),
        A(u"OZELTUTAR2", u"OZELTUTAR2", &TIslemListesiKaydi::OZELTUTAR2, TSutunTuru::Para, 0),
        A(u"OZELTUTAR3", u"OZELTUTAR3", &TIslemListesiKaydi::OZELTUTAR3, TSutunTuru::Para, 0),
        A(u"KUR_FARKIDIR", u"KUR_FARKIDIR", &TIslemListesiKaydi::KUR_FARKIDIR, TSutunTuru::Mantiksal, 0),
        A(u"KUR_FARKI_GELIR", u"KUR_FARKI_GELIR", &TIslemListesiKaydi::KUR_FARKI_GELIR, TSutunTuru::Para, 0),
        A(u"KUR_FARKI_GIDER", u"KUR_FARKI_GIDER", &TIslemListesiKaydi::KUR_FARKI_GIDER, TSutunTuru::Para, 0),
        A(u"DOVIZ_ADI", u"DOVIZ_ADI", &TIslemListesiKaydi::DOVIZ_ADI, TSutunTuru::Metin, 0),
        A(u"ONAY_KONTROL", u"ONAY_KONTROL", &TIslemListesiKaydi::ONAY_KONTROL, TSutunTuru::Tamsayi, 0),
        A(u"EFATURADIR", u"EFATURADIR", &TIslemListesiKaydi::EFATURADIR, TSutunTuru::Mantiksal, 0),
        A(u"EFATURAPROFILI", u"EFATURAPROFILI", &TIslemListesiKaydi::EFATURAPROFILI, TSutunTuru::Metin, 0),
        A(u"EFATURATIPI", u"EFATURATIPI", &TIslemListesiKaydi::EFATURATIPI, TSutunTuru::Metin, 0),
        A(u"EFATURATURU", u"EFATURA_TURU", &TIslemListesiKaydi::EFATURATURU, TSutunTuru::Metin, 0),
        A(u"DONEM_BASLANGIC", u"DONEM_BASLANGIC", &TIslemListesiKaydi::DONEM_BASLANGIC, TSutunTuru::Tarih, 0),
        A(u"DONEM_BITIS", u"DONEM_BITIS", &TIslemListesiKaydi::DONEM_BITIS, TSutunTuru::Tarih, 0),
        A(u"DONEM_ACIKLAMA", u"DONEM_ACIKLAMA", &TIslemListesiKaydi::DONEM_ACIKLAMA, TSutunTuru::Metin, 0),
        A(u"EFATURA_OTVTURU", u"EFATURA_OTVTURU", &TIslemListesiKaydi::EFATURA_OTVTURU, TSutunTuru::Metin, 0),
        A(u"SIPARIS_TARIHI", u"SIPARIS_TARIHI", &TIslemListesiKaydi::SIPARIS_TARIHI, TSutunTuru::Tarih, 0),
        A(u"SIPARIS_NO", u"SIPARIS_NO", &TIslemListesiKaydi::SIPARIS_NO, TSutunTuru::Metin, 0),
        A(u"ODEME_BANKA_KODU", u"ODEME_BANKA_KODU", &TIslemListesiKaydi::ODEME_BANKA_KODU, TSutunTuru::Metin,
          0),
        A(u"ODEME_KOSULLARI", u"ODEME_KOSULLARI", &TIslemListesiKaydi::ODEME_KOSULLARI, TSutunTuru::Metin, 0),
        A(u"UUID", u"UUID", &TIslemListesiKaydi::UUID, TSutunTuru::Metin, 0),
        A(u"OTV_ISTISNA_SEBEBI", u"OTV_ISTISNA_SEBEBI", &TIslemListesiKaydi::OTV_ISTISNA_SEBEBI,
          TSutunTuru::Metin, 0),
        A(u"KDV_ISTISNA_SEBEBI", u"KDV_ISTISNA_SEBEBI", &TIslemListesiKaydi::KDV_ISTISNA_SEBEBI,
          TSutunTuru::Metin, 0),
        A(u"YAZAR_KASA_FISIDIR", u"YAZAR_KASA_FISIDIR", &TIslemListesiKaydi::YAZAR_KASA_FISIDIR,
          TSutunTuru::Mantiksal, 0),
        A(u"IHRAC_KAYITLI_SEBEBI", u"IHRAC_KAYITLI_SEBEBI", &TIslemListesiKaydi::IHRAC_KAYITLI_SEBEBI,
          TSutunTuru::Metin, 0),
        A(u"TESLIM_TARIHI", u"TESLIM_TARIH", &TIslemListesiKaydi::TESLIM_TARIHI, TSutunTuru::Tarih, 0),
        A(u"EARSIV_GONDERIM_TARIHI", u"EARSIV_GONDERIM_TARIHI", &TIslemListesiKaydi::EARSIV_GONDERIM_TARIHI,
          TSutunTuru::Tarih, 0),
        A(u"EARSIV_TASIYICI_VERGITC", u"EARSIV_TASIYICI_VERGITC",
          &TIslemListesiKaydi::EARSIV_TASIYICI_VERGITC, TSutunTuru::Metin, 0),
        A(u"EARSIV_TASIYICI_UNVANI", u"EARSIV_TASIYICI_UNVANI", &TIslemListesiKaydi::EARSIV_TASIYICI_UNVANI,
          TSutunTuru::Metin, 0),
        A(u"EARSIV_ODEME_TARIHI", u"EARSIV_ODEME_TARIHI", &TIslemListesiKaydi::EARSIV_ODEME_TARIHI,
          TSutunTuru::Tarih, 0),
        A(u"EARSIV_ODEME_ARACI_KODU", u"EARSIV_ODEME_ARACI_KODU",
          &TIslemListesiKaydi::EARSIV_ODEME_ARACI_KODU, TSutunTuru::Metin, 0),
        A(u"EARSIV_IRSALIYE_YER_GECER", u"EARSIV_IRSALIYE_YER_GECER",
          &TIslemListesiKaydi::EARSIV_IRSALIYE_YER_GECER, TSutunTuru::Mantiksal, 0),
        A(u"YAZDIRMA_SAYISI", u"YAZDIRMA_SAYISI", &TIslemListesiKaydi::YAZDIRMA_SAYISI, TSutunTuru::Tamsayi,
          0),
    };
    // The rows hold pointers to string literals and to members, not to a record, so one table
    // serves any number of records.
    return Alanlar;
}

// The field table of a document line, built and shared like the header's. Many columns have the
// same names as in the header, but their rules are set separately: OZELTARIH1 to OZELTARIH3 become
// NULL when empty in the header and have no such rule here. A change to a rule in one table
// therefore does not reach the other.
const std::vector<TKayitAlani<TIslemKaydi>>& IslemAlanlari() {
    // ID is the one field neither written nor read. Several members have differently named
    // columns: ISKONTO_ORAN1 is ISKONTO_ORAN, ISKONTO_ORAN2 to ISKONTO_ORAN8 are ISKONTO_ORAN_2 to
    // ISKONTO_ORAN_8, SATIR_DOVIZ_CINSI is SATIR_DOVIZ, FIYAT_TIPI is FIYAT_HESAP_YONTEMI and
    // TESLIM_TARIHI is TESLIM_TARIH. SATIR_DOVIZ_FIYAT is the single field with ParaOlarak, which
    // takes effect when the member is a double.
    static const std::vector<TKayitAlani<TIslemKaydi>> Alanlar = {
        A(u"ID", u"ID", &TIslemKaydi::ID, TSutunTuru::Tamsayi, Yazilmaz | Okunmaz),
        A(u"ISLEM_ID", u"ISLEM_ID", &TIslemKaydi::ISLEM_ID, TSutunTuru::Tamsayi, 0),
        A(u"SATIR_ID", u"SATIR_ID", &TIslemKaydi::SATIR_ID, TSutunTuru::Tamsayi, 0),
        A(u"SATIR_ISLEMTIPI", u"SATIR_ISLEMTIPI", &TIslemKaydi::SATIR_ISLEMTIPI, TSutunTuru::Tamsayi, 0),
        A(u"ISLEM_KODU", u"ISLEM_KODU", &TIslemKaydi::ISLEM_KODU, TSutunTuru::Tamsayi, 0),
        A(u"TABLO_KODU", u"TABLO_KODU", &TIslemKaydi::TABLO_KODU, TSutunTuru::Tamsayi, 0),
        A(u"MUHASEBE_KODU", u"MUHASEBE_KODU", &TIslemKaydi::MUHASEBE_KODU, TSutunTuru::Metin, 0),
        A(u"TCKIMLIKNO", u"TCKIMLIKNO", &TIslemKaydi::TCKIMLIKNO, TSutunTuru::Metin, 0),
        A(u"HESAP_ADI", u"HESAP_ADI", &TIslemKaydi::HESAP_ADI, TSutunTuru::Metin, 0),
        A(u"TARIH", u"TARIH", &TIslemKaydi::TARIH, TSutunTuru::Tarih, BosTarihNull),
        A(u"TARIH_ISLEM", u"TARIH_ISLEM", &TIslemKaydi::TARIH_ISLEM, TSutunTuru::Tarih, BosTarihNull),
        A(u"BELGE_NO", u"BELGE_NO", &TIslemKaydi::BELGE_NO, TSutunTuru::Metin, 0),
        A(u"TAKIP_KODU", u"TAKIP_KODU", &TIslemKaydi::TAKIP_KODU, TSutunTuru::Metin, 0),
        A(u"PLASIYER_KODU", u"PLASIYER_KODU", &TIslemKaydi::PLASIYER_KODU, TSutunTuru::Metin, 0),
        A(u"ACIKLAMA", u"ACIKLAMA", &TIslemKaydi::ACIKLAMA, TSutunTuru::Metin, Kes100),
        A(u"BORC", u"BORC", &TIslemKaydi::BORC, TSutunTuru::Para, 0),
        A(u"ALACAK", u"ALACAK", &TIslemKaydi::ALACAK, TSutunTuru::Para, 0),
        A(u"VADE", u"VADE", &TIslemKaydi::VADE, TSutunTuru::Tarih, BosTarihNull),
        A(u"KASA_KOD", u"KASA_KOD", &TIslemKaydi::KASA_KOD, TSutunTuru::Metin, 0),
        A(u"CARI_KOD", u"CARI_KOD", &TIslemKaydi::CARI_KOD, TSutunTuru::Metin, 0),
        A(u"BANKA_KOD", u"BANKA_KOD", &TIslemKaydi::BANKA_KOD, TSutunTuru::Metin, 0),
        A(u"DEPO_KOD", u"DEPO_KOD", &TIslemKaydi::DEPO_KOD, TSutunTuru::Metin, 0),
        A(u"STOK_KOD", u"STOK_KOD", &TIslemKaydi::STOK_KOD, TSutunTuru::Metin, 0),
        A(u"GELIR_GIDER_KOD", u"GELIR_GIDER_KOD", &TIslemKaydi::GELIR_GIDER_KOD, TSutunTuru::Metin, 0),
        A(u"GELIR_KOD", u"GELIR_KOD", &TIslemKaydi::GELIR_KOD, TSutunTuru::Metin, 0),
        A(u"UYE_NO", u"UYE_NO", &TIslemKaydi::UYE_NO, TSutunTuru::Metin, 0),
        A(u"PERSONEL_KOD", u"PERSONEL_KOD", &TIslemKaydi::PERSONEL_KOD, TSutunTuru::Metin, 0),
        A(u"KOD", u"KOD", &TIslemKaydi::KOD, TSutunTuru::Metin, 0),
        A(u"KOD2", u"KOD2", &TIslemKaydi::KOD2, TSutunTuru::Metin, 0),
        A(u"DOVIZ_CINSI", u"DOVIZ_CINSI", &TIslemKaydi::DOVIZ_CINSI, TSutunTuru::Tamsayi, 0),
        A(u"ORJINAL_DOVIZ", u"ORJINAL_DOVIZ", &TIslemKaydi::ORJINAL_DOVIZ, TSutunTuru::Tamsayi, 0),
        A(u"BIRIM_FIYAT_DOVIZ", u"BIRIM_FIYAT_DOVIZ", &TIslemKaydi::BIRIM_FIYAT_DOVIZ, TSutunTuru::Ondalik,
          0),
        A(u"BIRIM_FIYAT_DOVIZ2", u"BIRIM_FIYAT_DOVIZ2", &TIslemKaydi::BIRIM_FIYAT_DOVIZ2, TSutunTuru::Ondalik,
          0),
        A(u"DOVIZLI_BORC", u"DOVIZLI_BORC", &TIslemKaydi::DOVIZLI_BORC, TSutunTuru::Para, 0),
        A(u"DOVIZLI_ALACAK", u"DOVIZLI_ALACAK", &TIslemKaydi::DOVIZLI_ALACAK, TSutunTuru::Para, 0),
        A(u"DOVIZ_KURU", u"DOVIZ_KURU", &TIslemKaydi::DOVIZ_KURU, TSutunTuru::Ondalik, 0),
        A(u"BIRIM_FIYAT", u"BIRIM_FIYAT", &TIslemKaydi::BIRIM_FIYAT, TSutunTuru::Ondalik, 0),
        A(u"BIRIM_FIYAT2", u"BIRIM_FIYAT2", &TIslemKaydi::BIRIM_FIYAT2, TSutunTuru::Ondalik, 0),
        A(u"KDV_ORAN", u"KDV_ORAN", &TIslemKaydi::KDV_ORAN, TSutunTuru::Ondalik, 0),
        A(u"KDV_TUTAR", u"KDV_TUTAR", &TIslemKaydi::KDV_TUTAR, TSutunTuru::Para, 0),
        A(u"ISKONTO_TUTAR", u"ISKONTO_TUTAR", &TIslemKaydi::ISKONTO_TUTAR, TSutunTuru::Para, 0),
        A(u"OTV_ORAN", u"OTV_ORAN", &TIslemKaydi::OTV_ORAN, TSutunTuru::Ondalik, 0),
        A(u"OTV_TUTAR", u"OTV_TUTAR", &TIslemKaydi::OTV_TUTAR, TSutunTuru::Para, 0),
        A(u"OTVBIRIMFIYAT", u"OTVBIRIMFIYAT", &TIslemKaydi::OTVBIRIMFIYAT, TSutunTuru::Ondalik, 0),
        A(u"DOVIZ_OTVBIRIMFIYAT", u"DOVIZ_OTVBIRIMFIYAT", &TIslemKaydi::DOVIZ_OTVBIRIMFIYAT,
          TSutunTuru::Ondalik, 0),
        A(u"GIREN_MIKTAR", u"GIREN_MIKTAR", &TIslemKaydi::GIREN_MIKTAR, TSutunTuru::Ondalik, 0),
        A(u"CIKAN_MIKTAR", u"CIKAN_MIKTAR", &TIslemKaydi::CIKAN_MIKTAR, TSutunTuru::Ondalik, 0),
        A(u"MIKTAR2", u"MIKTAR2", &TIslemKaydi::MIKTAR2, TSutunTuru::Ondalik, 0),
        A(u"GENIS_ACIKLAMA", u"GENIS_ACIKLAMA", &TIslemKaydi::GENIS_ACIKLAMA, TSutunTuru::Metin, 0),
        A(u"STOK_EK_ACIKLAMA", u"STOK_EK_ACIKLAMA", &TIslemKaydi::STOK_EK_ACIKLAMA, TSutunTuru::Metin, 0),
        A(u"ISKONTO_ORAN1", u"ISKONTO_ORAN", &TIslemKaydi::ISKONTO_ORAN1, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN2", u"ISKONTO_ORAN_2", &TIslemKaydi::ISKONTO_ORAN2, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN3", u"ISKONTO_ORAN_3", &TIslemKaydi::ISKONTO_ORAN3, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN4", u"ISKONTO_ORAN_4", &TIslemKaydi::ISKONTO_ORAN4, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN5", u"ISKONTO_ORAN_5", &TIslemKaydi::ISKONTO_ORAN5, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN6", u"ISKONTO_ORAN_6", &TIslemKaydi::ISKONTO_ORAN6, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN7", u"ISKONTO_ORAN_7", &TIslemKaydi::ISKONTO_ORAN7, TSutunTuru::Ondalik, 0),
        A(u"ISKONTO_ORAN8", u"ISKONTO_ORAN_8", &TIslemKaydi::ISKONTO_ORAN8, TSutunTuru::Ondalik, 0),
        A(u"OZEL_KOD", u"OZEL_KOD", &TIslemKaydi::OZEL_KOD, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD2", u"OZEL_KOD2", &TIslemKaydi::OZEL_KOD2, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD3", u"OZEL_KOD3", &TIslemKaydi::OZEL_KOD3, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD4", u"OZEL_KOD4", &TIslemKaydi::OZEL_KOD4, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD5", u"OZEL_KOD5", &TIslemKaydi::OZEL_KOD5, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD6", u"OZEL_KOD6", &TIslemKaydi::OZEL_KOD6, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD7", u"OZEL_KOD7", &TIslemKaydi::OZEL_KOD7, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD8", u"OZEL_KOD8", &TIslemKaydi::OZEL_KOD8, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD9", u"OZEL_KOD9", &TIslemKaydi::OZEL_KOD9, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD10", u"OZEL_KOD10", &TIslemKaydi::OZEL_KOD10, TSutunTuru::Metin, 0),
        A(u"KAMBIYO_ID", u"KAMBIYO_ID", &TIslemKaydi::KAMBIYO_ID, TSutunTuru::Tamsayi, 0),
        A(u"TAKSIT_NO", u"TAKSIT_NO", &TIslemKaydi::TAKSIT_NO, TSutunTuru::Tamsayi, 0),
        A(u"ISLEM_KODU2", u"ISLEM_KODU2", &TIslemKaydi::ISLEM_KODU2, TSutunTuru::Tamsayi, 0),
        A(u"BAGLANTI_ID", u"BAGLANTI_ID", &TIslemKaydi::BAGLANTI_ID, TSutunTuru::Tamsayi, 0),
        A(u"TEKLIF_ID", u"TEKLIF_ID", &TIslemKaydi::TEKLIF_ID, TSutunTuru::Tamsayi, 0),
        A(u"SIPARIS_ID", u"SIPARIS_ID", &TIslemKaydi::SIPARIS_ID, TSutunTuru::Tamsayi, 0),
        A(u"FATURA_ID", u"FATURA_ID", &TIslemKaydi::FATURA_ID, TSutunTuru::Tamsayi, 0),
        A(u"IRSALIYE_ID", u"IRSALIYE_ID", &TIslemKaydi::IRSALIYE_ID, TSutunTuru::Tamsayi, 0),
        A(u"ENTEGRE_ID", u"ENTEGRE_ID", &TIslemKaydi::ENTEGRE_ID, TSutunTuru::Tamsayi, 0),
        A(u"ENTEGRE_EDILSIN", u"ENTEGRE_EDILSIN", &TIslemKaydi::ENTEGRE_EDILSIN, TSutunTuru::Metin, 0),
        A(u"STOPAJ_TUTAR", u"STOPAJ_TUTAR", &TIslemKaydi::STOPAJ_TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_ISKONTO_TUTAR", u"DOVIZ_ISKONTO_TUTAR", &TIslemKaydi::DOVIZ_ISKONTO_TUTAR, TSutunTuru::Para,
          0),
        A(u"DOVIZ_STOPAJ_TUTAR", u"DOVIZ_STOPAJ_TUTAR", &TIslemKaydi::DOVIZ_STOPAJ_TUTAR, TSutunTuru::Para,
          0),
        A(u"DOVIZ_KDV_TUTAR", u"DOVIZ_KDV_TUTAR", &TIslemKaydi::DOVIZ_KDV_TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_OTV_TUTAR", u"DOVIZ_OTV_TUTAR", &TIslemKaydi::DOVIZ_OTV_TUTAR, TSutunTuru::Para, 0),
        A(u"STOPAJ_ORAN", u"STOPAJ_ORAN", &TIslemKaydi::STOPAJ_ORAN, TSutunTuru::Ondalik, 0),
        A(u"KDV_TEVKIFAT", u"KDV_TEVKIFAT", &TIslemKaydi::KDV_TEVKIFAT, TSutunTuru::Para, 0),
        A(u"DOVIZ_KDV_TEVKIFAT", u"DOVIZ_KDV_TEVKIFAT", &TIslemKaydi::DOVIZ_KDV_TEVKIFAT, TSutunTuru::Para,
          0),
        A(u"OZISLEM", u"OZISLEM", &TIslemKaydi::OZISLEM, TSutunTuru::Para, 0),
        A(u"DOVIZ_OZISLEM", u"DOVIZ_OZISLEM", &TIslemKaydi::DOVIZ_OZISLEM, TSutunTuru::Para, 0),
        A(u"TOPLAM", u"TOPLAM", &TIslemKaydi::TOPLAM, TSutunTuru::Para, 0),
        A(u"GENEL_TOPLAM", u"GENEL_TOPLAM", &TIslemKaydi::GENEL_TOPLAM, TSutunTuru::Para, 0),
        A(u"DOVIZ_TOPLAM", u"DOVIZ_TOPLAM", &TIslemKaydi::DOVIZ_TOPLAM, TSutunTuru::Para, 0),
        A(u"DOVIZ_GENEL_TOPLAM", u"DOVIZ_GENEL_TOPLAM", &TIslemKaydi::DOVIZ_GENEL_TOPLAM, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_CINSI", u"RAPOR_DOVIZ_CINSI", &TIslemKaydi::RAPOR_DOVIZ_CINSI, TSutunTuru::Tamsayi,
          0),
        A(u"RAPOR_DOVIZ_KURU", u"RAPOR_DOVIZ_KURU", &TIslemKaydi::RAPOR_DOVIZ_KURU, TSutunTuru::Ondalik, 0),
        A(u"RAPOR_DOVIZ_BIRIM_FIYAT", u"RAPOR_DOVIZ_BIRIM_FIYAT", &TIslemKaydi::RAPOR_DOVIZ_BIRIM_FIYAT,
          TSutunTuru::Ondalik, 0),
        A(u"RAPOR_DOVIZ_BIRIM_FIYAT2", u"RAPOR_DOVIZ_BIRIM_FIYAT2", &TIslemKaydi::RAPOR_DOVIZ_BIRIM_FIYAT2,
          TSutunTuru::Ondalik, 0),
        A(u"RAPOR_DOVIZ_ISKONTO", u"RAPOR_DOVIZ_ISKONTO", &TIslemKaydi::RAPOR_DOVIZ_ISKONTO, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_TOPLAM", u"RAPOR_DOVIZ_TOPLAM", &TIslemKaydi::RAPOR_DOVIZ_TOPLAM, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_STOPAJ", u"RAPOR_DOVIZ_STOPAJ", &TIslemKaydi::RAPOR_DOVIZ_STOPAJ, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_KDV_TEV", u"RAPOR_DOVIZ_KDV_TEV", &TIslemKaydi::RAPOR_DOVIZ_KDV_TEV, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_KDV_TUTAR", u"RAPOR_DOVIZ_KDV_TUTAR", &TIslemKaydi::RAPOR_DOVIZ_KDV_TUTAR,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_OTV_TUTAR", u"RAPOR_DOVIZ_OTV_TUTAR", &TIslemKaydi::RAPOR_DOVIZ_OTV_TUTAR,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_OZ_ILETISIM", u"RAPOR_DOVIZ_OZ_ILETISIM", &TIslemKaydi::RAPOR_DOVIZ_OZ_ILETISIM,
          TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_BORC", u"RAPOR_DOVIZ_BORC", &TIslemKaydi::RAPOR_DOVIZ_BORC, TSutunTuru::Para, 0),
        A(u"RAPOR_DOVIZ_ALACAK", u"RAPOR_DOVIZ_ALACAK", &TIslemKaydi::RAPOR_DOVIZ_ALACAK, TSutunTuru::Para,
          0),
        A(u"RAPOR_DOVIZ_GENEL_TOPLAM", u"RAPOR_DOVIZ_GENEL_TOPLAM", &TIslemKaydi::RAPOR_DOVIZ_GENEL_TOPLAM,
          TSutunTuru::Para, 0),
        A(u"KDV_TEVKIFAT_ORAN", u"KDV_TEVKIFAT_ORAN", &TIslemKaydi::KDV_TEVKIFAT_ORAN, TSutunTuru::Metin, 0),
        A(u"ITHALATDOSYA", u"ITHALATDOSYA", &TIslemKaydi::ITHALATDOSYA, TSutunTuru::Metin, 0),
        A(u"IHRACATDOSYA", u"IHRACATDOSYA", &TIslemKaydi::IHRACATDOSYA, TSutunTuru::Metin, 0),
        A(u"BIRIM_NO", u"BIRIM_NO", &TIslemKaydi::BIRIM_NO, TSutunTuru::Tamsayi, 0),
        A(u"CARI_ADRES_KODU", u"CARI_ADRES_KODU", &TIslemKaydi::CARI_ADRES_KODU, TSutunTuru::Metin, 0),
        A(u"OZELTARIH1", u"OZELTARIH1", &TIslemKaydi::OZELTARIH1, TSutunTuru::Tarih, 0),
        A(u"OZELTARIH2", u"OZELTARIH2", &TIslemKaydi::OZELTARIH2, TSutunTuru::Tarih, 0),
        A(u"OZELTARIH3", u"OZELTARIH3", &TIslemKaydi::OZELTARIH3, TSutunTuru::Tarih, 0),
        A(u"OZELTUTAR1", u"OZELTUTAR1", &TIslemKaydi::OZELTUTAR1, TSutunTuru::Para, 0),
        A(u"OZELTUTAR2", u"OZELTUTAR2", &TIslemKaydi::OZELTUTAR2, TSutunTuru::Para, 0),
        A(u"OZELTUTAR3", u"OZELTUTAR3", &TIslemKaydi::OZELTUTAR3, TSutunTuru::Para, 0),
        A(u"KUR_FARKI_GELIR", u"KUR_FARKI_GELIR", &TIslemKaydi::KUR_FARKI_GELIR, TSutunTuru::Para, 0),
        A(u"KUR_FARKI_GIDER", u"KUR_FARKI_GIDER", &TIslemKaydi::KUR_FARKI_GIDER, TSutunTuru::Para, 0),
        A(u"SATIR_DOVIZ_CINSI", u"SATIR_DOVIZ", &TIslemKaydi::SATIR_DOVIZ_CINSI, TSutunTuru::Tamsayi, 0),
        A(u"SATIR_DOVIZ_FIYAT", u"SATIR_DOVIZ_FIYAT", &TIslemKaydi::SATIR_DOVIZ_FIYAT, TSutunTuru::Ondalik,
          ParaOlarak),
        A(u"OTV_VERGI_KODU", u"OTV_VERGI_KODU", &TIslemKaydi::OTV_VERGI_KODU, TSutunTuru::Metin, 0),
        A(u"STOPAJ_VERGI_KODU", u"STOPAJ_VERGI_KODU", &TIslemKaydi::STOPAJ_VERGI_KODU, TSutunTuru::Metin, 0),
        A(u"OZEL_ILETISIM_VERGI_KODU", u"OZEL_ILETISIM_VERGI_KODU", &TIslemKaydi::OZEL_ILETISIM_VERGI_KODU,
          TSutunTuru::Metin, 0),
        A(u"TEVKIFAT_KODU", u"TEVKIFAT_KODU", &TIslemKaydi::TEVKIFAT_KODU, TSutunTuru::Metin, 0),
        A(u"OZEL_MATRAH_NEDENI", u"OZEL_MATRAH_NEDENI", &TIslemKaydi::OZEL_MATRAH_NEDENI, TSutunTuru::Metin,
          0),
        A(u"FIYAT_TIPI", u"FIYAT_HESAP_YONTEMI", &TIslemKaydi::FIYAT_TIPI, TSutunTuru::Tamsayi, 0),
        A(u"TESLIM_TARIHI", u"TESLIM_TARIH", &TIslemKaydi::TESLIM_TARIHI, TSutunTuru::Tarih, 0),
        A(u"GTIP", u"GTIP", &TIslemKaydi::GTIP, TSutunTuru::Metin, 0),
        A(u"KABIN_MARKASI", u"KABIN_MARKASI", &TIslemKaydi::KABIN_MARKASI, TSutunTuru::Metin, 0),
        A(u"KABIN_CINSI", u"KABIN_CINSI", &TIslemKaydi::KABIN_CINSI, TSutunTuru::Metin, 0),
        A(u"KABIN_ADEDI", u"KABIN_ADEDI", &TIslemKaydi::KABIN_ADEDI, TSutunTuru::Tamsayi, 0),
        A(u"KABIN_NUMARASI", u"KABIN_NUMARASI", &TIslemKaydi::KABIN_NUMARASI, TSutunTuru::Tamsayi, 0),
        A(u"TESLIM_SEKLI", u"TESLIM_SEKLI", &TIslemKaydi::TESLIM_SEKLI, TSutunTuru::Metin, 0),
        A(u"GUMRUK_TAKIP_NO", u"GUMRUK_TAKIP_NO", &TIslemKaydi::GUMRUK_TAKIP_NO, TSutunTuru::Metin, 0),
        A(u"GONDERIM_SEKLI", u"GONDERIM_SEKLI", &TIslemKaydi::GONDERIM_SEKLI, TSutunTuru::Metin, 0),
        A(u"TESLIM_ODEME_ULKE", u"TESLIM_ODEME_ULKE", &TIslemKaydi::TESLIM_ODEME_ULKE, TSutunTuru::Metin, 0),
        A(u"TESLIM_ODEME_SEHIR", u"TESLIM_ODEME_SEHIR", &TIslemKaydi::TESLIM_ODEME_SEHIR, TSutunTuru::Metin,
          0),
        A(u"TESLIM_ODEME_ILCE", u"TESLIM_ODEME_ILCE", &TIslemKaydi::TESLIM_ODEME_ILCE, TSutunTuru::Metin, 0),
        A(u"EKLEMEZAMANI", u"EKLEMEZAMANI", &TIslemKaydi::EKLEMEZAMANI, TSutunTuru::Tarih, 0),
    };
    return Alanlar;
}

// The field table of a cheque or note. No row has a rule, so the written and the read columns are
// the same list.
const std::vector<TKayitAlani<TKambiyoKayitlari>>& KambiyoAlanlari() {
    // ID is written here, unlike in the two tables above, so the record must carry its number
    // before it is saved. TARIH, VADESI and the two processing dates have no BosTarihNull, so an
    // empty one goes through SetAsDateTime. DOVIZ_KURU is marked as money here but as a decimal in
    // the header and the line.
    static const std::vector<TKayitAlani<TKambiyoKayitlari>> Alanlar = {
        A(u"ID", u"ID", &TKambiyoKayitlari::ID, TSutunTuru::Tamsayi, 0),
        A(u"REFERANS", u"REFERANS", &TKambiyoKayitlari::REFERANS, TSutunTuru::Metin, 0),
        A(u"KAMBIYO_TURU", u"KAMBIYO_TURU", &TKambiyoKayitlari::KAMBIYO_TURU, TSutunTuru::Tamsayi, 0),
        A(u"CARI_KOD", u"CARI_KOD", &TKambiyoKayitlari::CARI_KOD, TSutunTuru::Metin, 0),
        A(u"BANKA_KOD", u"BANKA_KOD", &TKambiyoKayitlari::BANKA_KOD, TSutunTuru::Metin, 0),
        A(u"KASA_KOD", u"KASA_KOD", &TKambiyoKayitlari::KASA_KOD, TSutunTuru::Metin, 0),
        A(u"CIRO_KOD", u"CIRO_KOD", &TKambiyoKayitlari::CIRO_KOD, TSutunTuru::Metin, 0),
        A(u"IADE_KOD", u"IADE_KOD", &TKambiyoKayitlari::IADE_KOD, TSutunTuru::Metin, 0),
        A(u"BELGE_NO", u"BELGE_NO", &TKambiyoKayitlari::BELGE_NO, TSutunTuru::Metin, 0),
        A(u"TARIH", u"TARIH", &TKambiyoKayitlari::TARIH, TSutunTuru::Tarih, 0),
        A(u"VADESI", u"VADESI", &TKambiyoKayitlari::VADESI, TSutunTuru::Tarih, 0),
        A(u"KESIDE_YERI", u"KESIDE_YERI", &TKambiyoKayitlari::KESIDE_YERI, TSutunTuru::Metin, 0),
        A(u"KESIDECI", u"KESIDECI", &TKambiyoKayitlari::KESIDECI, TSutunTuru::Metin, 0),
        A(u"CIRO_EDEN", u"CIRO_EDEN", &TKambiyoKayitlari::CIRO_EDEN, TSutunTuru::Metin, 0),
        A(u"BANKA", u"BANKA", &TKambiyoKayitlari::BANKA, TSutunTuru::Metin, 0),
        A(u"SUBE", u"SUBE", &TKambiyoKayitlari::SUBE, TSutunTuru::Metin, 0),
        A(u"HESAP_NO", u"HESAP_NO", &TKambiyoKayitlari::HESAP_NO, TSutunTuru::Metin, 0),
        A(u"ORJINAL_BELGE", u"ORJINAL_BELGE", &TKambiyoKayitlari::ORJINAL_BELGE, TSutunTuru::Metin, 0),
        A(u"TUTAR", u"TUTAR", &TKambiyoKayitlari::TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_CINSI", u"DOVIZ_CINSI", &TKambiyoKayitlari::DOVIZ_CINSI, TSutunTuru::Tamsayi, 0),
        A(u"DOVIZ_TUTAR", u"DOVIZ_TUTAR", &TKambiyoKayitlari::DOVIZ_TUTAR, TSutunTuru::Para, 0),
        A(u"DOVIZ_KURU", u"DOVIZ_KURU", &TKambiyoKayitlari::DOVIZ_KURU, TSutunTuru::Para, 0),
        A(u"NOTLAR", u"NOTLAR", &TKambiyoKayitlari::NOTLAR, TSutunTuru::Metin, 0),
        A(u"SONDURUM", u"SONDURUM", &TKambiyoKayitlari::SONDURUM, TSutunTuru::Tamsayi, 0),
        A(u"ODEMSEKLI", u"ODEMSEKLI", &TKambiyoKayitlari::ODEMSEKLI, TSutunTuru::Metin, 0),
        A(u"KEFIL_UNVAN", u"KEFIL_UNVAN", &TKambiyoKayitlari::KEFIL_UNVAN, TSutunTuru::Metin, 0),
        A(u"KEFIL_ADRES", u"KEFIL_ADRES", &TKambiyoKayitlari::KEFIL_ADRES, TSutunTuru::Metin, 0),
        A(u"KEFIL_VERGITC", u"KEFIL_VERGITC", &TKambiyoKayitlari::KEFIL_VERGITC, TSutunTuru::Metin, 0),
        A(u"KEFIL_TELEFON", u"KEFIL_TELEFON", &TKambiyoKayitlari::KEFIL_TELEFON, TSutunTuru::Metin, 0),
        A(u"MAHKEME", u"MAHKEME", &TKambiyoKayitlari::MAHKEME, TSutunTuru::Metin, 0),
        A(u"ODEYECEK_UNVAN", u"ODEYECEK_UNVAN", &TKambiyoKayitlari::ODEYECEK_UNVAN, TSutunTuru::Metin, 0),
        A(u"ODEYECEK_ADRES", u"ODEYECEK_ADRES", &TKambiyoKayitlari::ODEYECEK_ADRES, TSutunTuru::Metin, 0),
        A(u"ODEYECEK_VERGITC", u"ODEYECEK_VERGITC", &TKambiyoKayitlari::ODEYECEK_VERGITC, TSutunTuru::Metin,
          0),
        A(u"ODEYECEK_TELEFON", u"ODEYECEK_TELEFON", &TKambiyoKayitlari::ODEYECEK_TELEFON, TSutunTuru::Metin,
          0),
        A(u"OZEL_KOD1", u"OZEL_KOD1", &TKambiyoKayitlari::OZEL_KOD1, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD2", u"OZEL_KOD2", &TKambiyoKayitlari::OZEL_KOD2, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD3", u"OZEL_KOD3", &TKambiyoKayitlari::OZEL_KOD3, TSutunTuru::Metin, 0),
        A(u"OZEL_KOD4", u"OZEL_KOD4", &TKambiyoKayitlari::OZEL_KOD4, TSutunTuru::Metin, 0),
        A(u"ENTEGRE_EDILSIN", u"ENTEGRE_EDILSIN", &TKambiyoKayitlari::ENTEGRE_EDILSIN, TSutunTuru::Metin, 0),
        A(u"TARIH_ILK_ISLEM", u"TARIH_ILK_ISLEM", &TKambiyoKayitlari::TARIH_ILK_ISLEM, TSutunTuru::Tarih, 0),
        A(u"TARIH_SON_ISLEM", u"TARIH_SON_ISLEM", &TKambiyoKayitlari::TARIH_SON_ISLEM, TSutunTuru::Tarih, 0),
        A(u"KUR_FARKI", u"KUR_FARKI", &TKambiyoKayitlari::KUR_FARKI, TSutunTuru::Para, 0),
    };
    return Alanlar;
}

// Makes the column list of a write, or with Parametre the matching list of named parameters.
// Called twice on one table it gives both halves of an INSERT in the same order: for the header
// "ISLEM_ID, ISLEM_KODU, ..." and ":ISLEM_ID, :ISLEM_KODU, ...", ID being left out. The parameter
// is named after the column, not the member, and YazilanParametreler looks it up by that same
// name.
template <class T> QString YazilanSutunlar(const std::vector<TKayitAlani<T>>& Alanlar, bool Parametre) {
    QStringList r;
    for (const auto& a : Alanlar)
        if (!(a.Kurallar & Yazilmaz))
            r << (Parametre ? u':' + QString::fromUtf16(a.Sutun) : QString::fromUtf16(a.Sutun));
    // Joining puts the comma between names alone, so skipped fields leave no stray one. A table
    // with nothing to write gives an empty text, which the caller must not put into a statement.
    return r.join(QStringLiteral(", "));
}

// Picks some fields of a table, for statements that touch part of a row. Adlar lists member names
// separated by blanks, not column names: the header's delivery date is asked for as TESLIM_TARIHI.
// The result keeps the order of the table, so "VADE TARIH" gives TARIH, then VADE. The rules come
// along, so choosing ID of the header finds the field but still does not write it.
template <class T>
std::vector<TKayitAlani<T>> AlanSecimi(const std::vector<TKayitAlani<T>>& Alanlar, const char* Adlar) {
    QSet<QString> istenen;
    // Extra blanks are skipped, and a name given twice counts once because the names go into a
    // set.
    for (const QString& ad : QString::fromLatin1(Adlar).split(u' ', Qt::SkipEmptyParts))
        istenen.insert(ad);
    std::vector<TKayitAlani<T>> r;
    // Taking each found name out of the set both selects the field and leaves behind exactly the
    // names that matched nothing.
    for (const auto& a : Alanlar)
        if (istenen.remove(QString::fromUtf16(a.Alan))) r.push_back(a);
    // A misspelt name stops the call instead of quietly dropping a column from the statement. The
    // names in the message come from a set, so their order is not fixed.
    if (!istenen.isEmpty())
        throw Exception(QStringLiteral("Alan bulunamadı: %1").arg(QStringList(istenen.values()).join(u',')));
    return r;
}

// Makes the column list for a SELECT. It leaves out the Okunmaz fields, the same ones
// SatiriKaydaOku skips, so a query built from it holds the columns that function will ask for.
template <class T> QString OkunanSutunlar(const std::vector<TKayitAlani<T>>& Alanlar) {
    QStringList r;
    for (const auto& a : Alanlar)
        if (!(a.Kurallar & Okunmaz)) r << QString::fromUtf16(a.Sutun);
    return r.join(QStringLiteral(", "));
}

// Looks up the parameters of a prepared statement once, so that many rows can then be written
// without searching by name again. The result has one entry for each written field, in table
// order, with no gap for a skipped one. The entries are plain pointers obtained from St, so they
// are to be used with that statement and not after it is gone.
template <class T>
std::vector<fb::SqlVar*> YazilanParametreler(const std::vector<TKayitAlani<T>>& Alanlar, fb::Statement& St) {
    std::vector<fb::SqlVar*> r;
    for (const auto& a : Alanlar) {
        // Must skip the same fields as YazilanSutunlar; otherwise a name would be looked up that
        // the SQL does not contain.
        if (a.Kurallar & Yazilmaz) continue;
        fb::Param* p = St.ParamByName(QString::fromUtf16(a.Sutun));
        // The lookup can come back empty when the SQL was made from another table or choice of
        // fields; the message names the column before anything has been written.
        if (!p) throw Exception(QStringLiteral("Parametre bulunamadı: %1").arg(QString::fromUtf16(a.Sutun)));
        r.push_back(p);
    }
    return r;
}

// Fills resolved parameters from one record. Parametreler must come from YazilanParametreler with
// this same Alanlar, because the two are matched by position alone. It sets values and does not
// run the statement, so for several rows the caller repeats filling and executing with the same
// list.
template <class T>
void KaydiParametrelereYaz(const T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar,
                           const std::vector<fb::SqlVar*>& Parametreler) {
    // Counts written fields, not rows of the table. In the header ID is skipped, so position 0
    // belongs to ISLEM_ID.
    size_t i = 0;
    // at() throws if the list is too short. A longer list, or one in another order, is not noticed
    // and would put values into the wrong columns.
    for (const auto& a : Alanlar)
        if (!(a.Kurallar & Yazilmaz)) AlanYaz(Kayit, a, *Parametreler.at(i++));
}

// The short form for a single row: it looks up the parameters and fills them in one call. In a
// loop over many rows the lookup by name would be repeated for each, which the other overload
// avoids.
template <class T>
void KaydiParametrelereYaz(const T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar, fb::Statement& St) {
    // The lookup is complete before the first value is set, so a missing parameter throws with
    // none of them changed.
    KaydiParametrelereYaz(Kayit, Alanlar, YazilanParametreler(Alanlar, St));
}

// Reads the statement's current row into the record; the caller must have run the query and made
// sure it is not at the end. Fields are found by column name, so the order of the SELECT does not
// matter and extra columns are ignored.
template <class T>
void SatiriKaydaOku(fb::Statement& St, const std::vector<TKayitAlani<T>>& Alanlar, T& Kayit) {
    for (const auto& a : Alanlar) {
        // These members keep their former value. A record reused for another row should be cleared
        // first if they matter.
        if (a.Kurallar & Okunmaz) continue;
        fb::Field* f = St.FieldByName(QString::fromUtf16(a.Sutun));
        // A column missing from the query is an error, not an empty value. The fields before it
        // have already been filled by then, so after this exception the record is partly new and
        // partly old.
        if (!f) throw Exception(QStringLiteral("Alan bulunamadı: %1").arg(QString::fromUtf16(a.Sutun)));
        AlanOku(*f, a, Kayit);
    }
}

// The template bodies above are in this source file, so other units can link just the versions
// made here. Each line makes one of them for record type T, and KaydiParametrelereYaz stands
// twice, once for each overload. A new template meant for outside use needs a line in this macro.
#define KV_KAYIT_TURU(T)                                                                                     \
    template QString YazilanSutunlar<T>(const std::vector<TKayitAlani<T>>&, bool);                           \
    template std::vector<TKayitAlani<T>> AlanSecimi<T>(const std::vector<TKayitAlani<T>>&, const char*);     \
    template QString OkunanSutunlar<T>(const std::vector<TKayitAlani<T>>&);                                  \
    template std::vector<fb::SqlVar*> YazilanParametreler<T>(const std::vector<TKayitAlani<T>>&,             \
                                                             fb::Statement&);                                \
    template void KaydiParametrelereYaz<T>(const T&, const std::vector<TKayitAlani<T>>&,                     \
                                           const std::vector<fb::SqlVar*>&);                                 \
    template void KaydiParametrelereYaz<T>(const T&, const std::vector<TKayitAlani<T>>&, fb::Statement&);    \
    template void SatiriKaydaOku<T>(fb::Statement&, const std::vector<TKayitAlani<T>>&, T&);
// One line for each record type that has a field table. A fourth type needs its table and a line
// here; without the line, using these functions for it from another unit compiles but fails to
// link.
KV_KAYIT_TURU(TIslemListesiKaydi)
KV_KAYIT_TURU(TIslemKaydi)
KV_KAYIT_TURU(TKambiyoKayitlari)
#undef KV_KAYIT_TURU

} // namespace OrtakIslemler
