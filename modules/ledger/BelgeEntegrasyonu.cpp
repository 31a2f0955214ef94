/*
 * Turns a document's rows into a balanced accounting voucher and stores it as a header in
 * MUHFISLISTE and lines in MUHFISI. TFisKurucu collects and merges the lines in memory; the small
 * rounding difference is then corrected, balance and accounts are checked, and the result is
 * written. The functions that take a transaction leave the commit to their caller, so an exception
 * there must lead to a rollback, the old voucher having been deleted by then. Those that take a
 * waiting time run the same work through Sirayla, which takes the document's turn, commits, and
 * retries on a conflict.
 */
#include "modules/ledger/BelgeEntegrasyonu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/ledger/HesapKodlari.h"
#include "modules/ledger/YevmiyeHesapKodlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

#include <QElapsedTimer>
#include <algorithm>
#include <initializer_list>

namespace BelgeEntegrasyonu {

using Kitaplik::TYevmiyeMaddesi;
using Kitaplik::TYevmiyeSatiri;
using OrtakIslemler::TSorguKapsami;
using YevmiyeIslemDetay::TYevmiyeIslemDetay;
using YevmiyeIslemDetay::TYevmiyeIslemDetay_Islem;

namespace {

// Column widths of MUHFISLISTE / MUHFISI.
constexpr int AciklamaGenisligi = 73, BelgeNoGenisligi = 16, OzelKodGenisligi = 20, HesapKoduGenisligi = 20,
              TCKimlikGenisligi = 11, DovizKoduGenisligi = 4, KambiyoNoGenisligi = 20, StokKoduGenisligi = 30;

bool Icinde(int Deger, std::initializer_list<int> Liste) {
    return std::find(Liste.begin(), Liste.end(), Deger) != Liste.end();
}

// Kinds that never have a voucher (offers, orders, dispatch notes, transfers between stores,
// recipes, deleted documents, plain current-account movements, loan calculations).
bool YevmiyesizTur(int IslemKodu) {
    return Icinde(IslemKodu, {15, 16, 17, 18, 21, 22, 57, 63, 66, 129, 133, 134, 137});
}

constexpr int ikAlindiBelgesi = 60, tkGelirSatiri = 7, tkUyeSatiri = 34;

// Tax rows: their taxes are posted from the lines that carry them.
bool VergiSatiri(int TabloKodu) {
    return Icinde(TabloKodu, {8, 12, 24, 26, 29, 30});
}

// Two places, halves away from zero (the regional currency format).
Currency ParaYuvarla(Currency Deger) {
    // Works on the raw integer, so no floating-point error enters. The half unit is added to the
    // absolute value and the sign put back afterwards: at a scale of 10000, 1.235 is raw 12350,
    // plus 50 gives 12400, which is 1.24, and -1.235 becomes -1.24.
    const int64_t r = Deger.raw();
    const int64_t birim = Currency::Scale / 100;
    const int64_t m = (r < 0 ? -r : r) + birim / 2;
    const int64_t y = m - m % birim;
    return Currency::fromRaw(r < 0 ? -y : y);
}

void Yuvarla(Currency& Tutar) {
    Tutar = Donusumler::TutarYuvarlaCurrency(Tutar);
}

using ProgramAyarlari::AyarEvet;

// The lines of one document collected in a voucher, with the values that live for the whole build.
class TFisKurucu {
public:
    // Both settings are read once for the build, so all lines of a voucher are merged under the
    // same rules.
    TFisKurucu(TYevmiyeIslemDetay& Detay, TYevmiyeMaddesi& Madde)
        : fDetay(Detay), fMadde(Madde), fKambiyoAyri(AyarEvet(143)), fStokAyri(AyarEvet(144)) {}

    void Kur() {
        fMadde.Clear();
        // A dues receipt with an income line takes the dues as income on receipt: it credits the
        // income and not the member as well (without one it credits the member, whose accrual
        // took the income).
        fGelirliTahsilat = std::any_of(fDetay.Satirlar.begin(), fDetay.Satirlar.end(), [](const auto& s) {
            return s.Islem.ISLEM_KODU == ikAlindiBelgesi && s.Islem.TABLO_KODU == tkGelirSatiri;
        });
        // Rows are taken in order, since a later row may merge into a line that an earlier one
        // made and merging can be switched off on the way.
        for (int n = 0; n < int(fDetay.Satirlar.size()); ++n)
            SatiriIsle(n);
        // Lines whose debit equals their credit say nothing; the rest carry the identity number.
        for (int i = fMadde.Count() - 1; i >= 0; --i) {
            // The loop runs backwards so that a deletion does not shift the lines still to be
            // visited. Equal sides cover 0 and 0 as well as 50 and 50. The identity number is set
            // here because the row that supplies it may come after the first lines.
            TYevmiyeSatiri& s = fMadde.Items(i);
            if (s.Borc == s.Alacak)
                fMadde.Delete(i);
            else if (s.IslemKodu == 6 && s.TabloKodu == 6) // an outgoing transfer's expense row
                s.TCKimlik.clear();
            else
                s.TCKimlik = fTCKimlik;
        }
        fMadde.GereksizHesaplariSil();
    }

private:
    // Posts one row: its own account first, then the taxes and deductions that are in use for it.
    // The amounts are rounded in the detail itself, so the caller's object is changed by a build.
    void SatiriIsle(int n) {
        TYevmiyeIslemDetay_Islem& I = fDetay.Satirlar[size_t(n)].Islem;
        for (Currency* t :
             {&I.BORC, &I.ALACAK, &I.KDV_TUTAR, &I.KDV_TEVKIFAT, &I.OTV_TUTAR, &I.STOPAJ_TUTAR, &I.OZISLEM,
              &I.DOVIZ_BORC, &I.DOVIZ_ALACAK, &I.DOVIZ_KDV_TUTAR, &I.DOVIZ_KDV_TEVKIFAT, &I.DOVIZ_OTV_TUTAR,
              &I.DOVIZ_STOPAJ_TUTAR, &I.DOVIZ_OZISLEM})
            Yuvarla(*t);
        // Transfers and production slips keep every line apart.
        if (Icinde(I.ISLEM_KODU, {6, 9, 64})) fBirlestir = false;
        // These returns come after the merge switch above, so a row that posts nothing itself can
        // still turn merging off for the document.
        if (VergiSatiri(I.TABLO_KODU) || I.KOD2 == QStringLiteral("EKLENMESİN")) return;
        if (fGelirliTahsilat && I.ISLEM_KODU == ikAlindiBelgesi && I.TABLO_KODU == tkUyeSatiri) return;

        // Ekle reads the description, dates and codes from this pointer, so it must be set before
        // the first call. It points into fDetay.Satirlar, which must not be resized during the
        // build.
        fIslem = &I;
        Kitaplik::TMuhasebeHesapKodlari k;
        YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(fDetay, n, k);
        // The row with table code 1 gives the identity number for the whole voucher, with the
        // current-account code standing in when it is blank. Should there be several such rows,
        // the last one counts.
        if (I.TABLO_KODU == 1) {
            fTCKimlik = k.ASIL.TCKimlik;
            if (fTCKimlik.trimmed().isEmpty()) fTCKimlik = I.CARI_KOD;
        }

        // The line's own account, whether or not the role is in use. The free-of-charge subtotal
        // comes off the side that carries the amount.
        Currency borc = I.BORC, alacak = I.ALACAK;
        // Each side is tested first, so the empty side does not turn negative: a debit of 120 with
        // a free subtotal of 20 becomes 100, while the credit stays 0.
        if (I.TABLO_KODU == 1) {
            if (borc > Currency()) borc -= I.BEDELSIZ_ARATOPLAM;
            if (alacak > Currency()) alacak -= I.BEDELSIZ_ARATOPLAM;
        }
        // The foreign amount carries no side of its own: debit and credit are added into one
        // figure, and SatirlariYaz puts it back on a side by looking at the line's local amounts.
        Ekle(k.ASIL, borc, alacak, I.DOVIZ_BORC + I.DOVIZ_ALACAK - I.DOVIZ_BEDELSIZ_ARATOPLAM, I.MIKTAR,
             I.VADE, I.KAMBIYO_NO, I.STOK_KOD);

        // VAT, special consumption and communication taxes stand on the line's side; withholding,
        // free goods and stoppage on the other.
        const auto ayni = [&](const Kitaplik::TMuhasebeHesapKodu& r, Currency Doviz, const QString& Stok) {
            // The side is read from the row's full amounts, not from the reduced ones above, so a
            // row that is free of charge as a whole still shows its taxes which side to take.
            if (r.Kullaniliyor)
                Ekle(r, Pozitif(I.BORC, r.Tutar), Pozitif(I.ALACAK, r.Tutar), Doviz, 0.0, {}, {}, Stok);
        };
        // Sides are swapped here: for a row with a debit of 100, a role amount of 18 is credited
        // by this one, where the one above would debit it.
        const auto karsi = [&](const Kitaplik::TMuhasebeHesapKodu& r, Currency Doviz, const QString& Stok) {
            if (r.Kullaniliyor)
                Ekle(r, Pozitif(I.ALACAK, r.Tutar), Pozitif(I.BORC, r.Tutar), Doviz, 0.0, {}, {}, Stok);
        };
        ayni(k.KDV, I.DOVIZ_KDV_TUTAR, {});
        karsi(k.KDVTEVKIFAT, I.DOVIZ_KDV_TEVKIFAT, {});
        karsi(k.BEDELSIZ, I.DOVIZ_BEDELSIZ, I.STOK_KOD);
        karsi(k.STOPAJ, I.DOVIZ_STOPAJ_TUTAR, {});
        ayni(k.OTV, I.DOVIZ_OTV_TUTAR, {});
        ayni(k.OIV, I.DOVIZ_OZISLEM, {});
    }

    static Currency Pozitif(Currency Taraf, Currency Tutar) {
        // A side of zero or less gives 0, so at most the sides that carry a positive amount
        // receive the tax.
        return Taraf > Currency() ? Tutar : Currency();
    }

    // One amount of the current line, merged into an earlier line of the same account, description
    // and document number where the rules allow.
    void Ekle(const Kitaplik::TMuhasebeHesapKodu& Rol, Currency Borc, Currency Alacak, Currency DovizTutar,
              double Miktar, TDateTime Vade, const QString& KambiyoNo, const QString& StokKodu) {
        // Rounding comes before the search because the sign tests and the sums below use the
        // rounded amounts.
        const TYevmiyeIslemDetay_Islem& I = *fIslem;
        Borc = ParaYuvarla(Borc);
        Alacak = ParaYuvarla(Alacak);
        TYevmiyeSatiri* satir = nullptr;
        if (fBirlestir) {
            // Searched from the newest line back, and the first fit ends the loop, so an amount
            // joins the latest suitable line.
            for (int i = fMadde.Count() - 1; i >= 0 && !satir; --i) {
                TYevmiyeSatiri& a = fMadde.Items(i);
                if (a.MuhasebeKodu != Rol.Hesap.Kodu || a.Aciklama != I.ACIKLAMA || a.BelgeNo != I.BELGE_NO)
                    continue;
                bool uygun = true;
                if (fKambiyoAyri && !KambiyoNo.isEmpty()) uygun = a.KambiyoNo == KambiyoNo;
                if (fStokAyri && !StokKodu.isEmpty()) uygun = a.StokKodu == StokKodu;
                // A debit never goes onto a credit line, nor a credit onto a debit line.
                if (Borc > Currency() && a.Alacak > Currency()) uygun = false;
                // Tested when there is no debit, so an amount with both sides is judged by its
                // debit. An amount of 0 on both sides passes either test.
                if (Borc <= Currency() && Alacak > Currency() && a.Borc > Currency()) uygun = false;
                if (uygun) satir = &a;
            }
        }
        const bool birlesti = satir != nullptr;
        // A new line is added when nothing fitted or merging is off. birlesti is fixed before
        // this, because afterwards satir is set in both cases and could not tell them apart.
        if (!satir) satir = &fMadde.Add();
        satir->MuhasebeKodu = Rol.Hesap.Kodu;
        satir->HesapAdi = Rol.Hesap.Adi;
        satir->Doviz_Kodu = I.DOVIZ_KODU;
        satir->Vade = Vade;
        satir->KambiyoNo = KambiyoNo;
        satir->StokKodu = StokKodu;
        if (birlesti) {
            satir->Borc = Donusumler::TutarYuvarlaCurrency(satir->Borc) + Borc;
            satir->Alacak = Donusumler::TutarYuvarlaCurrency(satir->Alacak) + Alacak;
            satir->Doviz_Miktar += DovizTutar;
            satir->Miktar += Miktar;
        } else {
            satir->Borc = Borc;
            satir->Alacak = Alacak;
            satir->Doviz_Miktar = DovizTutar;
            satir->Miktar = Miktar;
        }
        // The number comes from the document's header and the date from the row; SatirlariYaz
        // stores that date as BELGE_TARIHI, beside the header's own date.
        satir->IslemID = fDetay.IslemListesi.ISLEM_ID;
        satir->Tarih = I.TARIH;
        satir->BelgeNo = I.BELGE_NO;
        satir->Aciklama = I.ACIKLAMA;
        satir->IslemKodu = I.ISLEM_KODU;
        satir->TabloKodu = I.TABLO_KODU;
    }

    // Held as references, so the detail and the voucher must outlive the builder, which lasts for
    // a single Kur call.
    TYevmiyeIslemDetay& fDetay;
    TYevmiyeMaddesi& fMadde;
    const bool fKambiyoAyri, fStokAyri;
    // Goes from true to false and not back during a build: lines merged before the switch stay
    // merged, and later ones stand alone.
    bool fBirlestir = true;
    bool fGelirliTahsilat = false;
    QString fTCKimlik;
    const TYevmiyeIslemDetay_Islem* fIslem = nullptr;
};

// Runs one statement whose single parameter must be named ISLEM_ID, inside the given transaction
// and without committing.
void Komut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, int IslemID) {
    TSorguKapsami q(Db, &Tr, Sql);
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    q.Bitir();
}

// Whether the document's present voucher was integrated (its first header row says so).
bool EntegreEdilmis(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    // Adding 0 to ID keeps Firebird from using an index on ID for the sort, so the search can go
    // by ISLEM_ID. No header, a null or a value other than T counts as not integrated.
    TSorguKapsami q(
        Db, &Tr,
        QStringLiteral(
            "SELECT FIRST 1 ENTEGRE_EDILDI FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID ORDER BY ID + 0"));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    const bool r = !q.St().Eof() && !q.St().Fields(0)->IsNull() &&
                   q.St().Fields(0)->AsString().trimmed() == QLatin1String("T");
    q.Bitir();
    return r;
}

// Both tables are cleared by document number and not through the header, so lines left without a
// header go as well.
void YevmiyeyiKaldir(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    Komut(Db, Tr, QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
    Komut(Db, Tr, QStringLiteral("DELETE FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
}

// Cuts the text to the column's width, since Firebird rejects a longer value with an error: an
// account code of 25 characters is stored as its first 20.
void Metin(fb::Statement& St, const char* Ad, const QString& Deger, int Genislik) {
    St.ParamByName(QString::fromLatin1(Ad))->SetAsString(Deger.left(Genislik));
}

void Tarih(fb::Statement& St, const char* Ad, TDateTime Deger) {
    fb::SqlVar* p = St.ParamByName(QString::fromLatin1(Ad));
    // An empty date is stored as NULL. The clearing is also needed because SatirlariYaz reuses its
    // statement, where the date of the line before would otherwise remain.
    if (Deger.isEmpty())
        p->Clear();
    else
        p->SetAsDate(Deger);
}

void BaslikYaz(fb::Database& Db, fb::Transaction& Tr, const TYevmiyeIslemDetay& Detay, Currency FisToplami,
               bool Entegre) {
    const auto& h = Detay.IslemListesi;
    TSorguKapsami q(
        Db, &Tr,
        QStringLiteral("INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, ACIKLAMA, FIS_TOPLAMI, ISLEM_TURU, "
                       "ENTEGRE_EDILDI, DEGISTI, BELGE_NO, KULLANICI_ONAYI, OZEL_KOD1, OZEL_KOD2, "
                       "OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, "
                       "OZEL_KOD10) VALUES (:TARIH, :ISLEM_ID, :ACIKLAMA, :FIS_TOPLAMI, :ISLEM_TURU, "
                       ":ENTEGRE_EDILDI, :DEGISTI, :BELGE_NO, :KULLANICI_ONAYI, :OZEL_KOD1, "
                       ":OZEL_KOD2, :OZEL_KOD3, :OZEL_KOD4, :OZEL_KOD5, :OZEL_KOD6, :OZEL_KOD7, "
                       ":OZEL_KOD8, :OZEL_KOD9, :OZEL_KOD10)"));
    fb::Statement& st = q.St();
    Tarih(st, "TARIH", h.TARIH);
    st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(h.ISLEM_ID);
    Metin(st, "ACIKLAMA", h.ACIKLAMA, AciklamaGenisligi);
    st.ParamByName(QStringLiteral("FIS_TOPLAMI"))->SetAsCurrency(FisToplami);
    st.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(h.ISLEM_KODU);
    // One flag fills two columns: rebuilding an integrated voucher keeps it integrated and marks
    // it changed as well, while a first build writes F to both.
    const QString entegre = Entegre ? QStringLiteral("T") : QStringLiteral("F");
    Metin(st, "ENTEGRE_EDILDI", entegre, 1);
    Metin(st, "DEGISTI", entegre, 1);
    Metin(st, "BELGE_NO", h.BELGE_NO, BelgeNoGenisligi);
    // An e in either case gives T; anything else, an empty value included, gives F.
    Metin(st, "KULLANICI_ONAYI",
          h.ENTEGRE_EDILSIN.toUpper() == QLatin1String("E") ? QStringLiteral("T") : QStringLiteral("F"), 1);
    // The array counts from 0 and the columns from 1, so element 0 goes to OZEL_KOD1 and element 9
    // to OZEL_KOD10. The temporary name lives until the call ends.
    for (int i = 0; i < 10; ++i)
        Metin(st, QStringLiteral("OZEL_KOD%1").arg(i + 1).toLatin1().constData(), h.OZEL_KOD[size_t(i)],
              OzelKodGenisligi);
    q.Calistir();
    q.Bitir();
}

void SatirlariYaz(fb::Database& Db, fb::Transaction& Tr, const TYevmiyeIslemDetay& Detay,
                  const TYevmiyeMaddesi& Madde) {
    const auto& h = Detay.IslemListesi;
    TSorguKapsami q(
        Db, &Tr,
        QStringLiteral(
            "INSERT INTO MUHFISI (ISLEM_ID, BELGE_NO, TARIH, BELGE_TARIHI, HESAP_KODU, ACIKLAMA, BORC, "
            "ALACAK, TCKIMLIK, ISLEM_TURU, MIKTAR, MIKTAR_BORC, MIKTAR_ALACAK, DOVIZ_KODU, "
            "DOVIZ_MIKTAR, DOVIZ_MIKTAR_BORC, DOVIZ_MIKTAR_ALACAK, VADE_TARIHI, KAMBIYO_NO, "
            "STOK_KODU) VALUES (:ISLEM_ID, :BELGE_NO, :TARIH, :BELGE_TARIHI, :HESAP_KODU, :ACIKLAMA, "
            ":BORC, :ALACAK, :TCKIMLIK, :ISLEM_TURU, :MIKTAR, :MIKTAR_BORC, :MIKTAR_ALACAK, "
            ":DOVIZ_KODU, :DOVIZ_MIKTAR, :DOVIZ_MIKTAR_BORC, :DOVIZ_MIKTAR_ALACAK, :VADE_TARIHI, "
            ":KAMBIYO_NO, :STOK_KODU)"));
    fb::Statement& st = q.St();
    // One statement serves all lines, so a parameter added to it must be set on each pass, even
    // when it is empty for a line.
    for (int i = 0; i < Madde.Count(); ++i) {
        const TYevmiyeSatiri& s = Madde.Items(i);
        // Quantity and foreign amount are written once in total and once by side: 5 pieces on a
        // debit line give MIKTAR 5, MIKTAR_BORC 5 and MIKTAR_ALACAK 0. A line with neither side
        // above zero gets 0 in both side columns.
        const bool borc = s.Borc > Currency(), alacak = s.Alacak > Currency();
        const double doviz = s.Doviz_Miktar.toDouble();
        st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(h.ISLEM_ID);
        Metin(st, "BELGE_NO", s.BelgeNo, BelgeNoGenisligi);
        Tarih(st, "TARIH", h.TARIH);
        Tarih(st, "BELGE_TARIHI", s.Tarih);
        Metin(st, "HESAP_KODU", s.MuhasebeKodu, HesapKoduGenisligi);
        Metin(st, "ACIKLAMA", s.Aciklama, AciklamaGenisligi);
        st.ParamByName(QStringLiteral("BORC"))->SetAsCurrency(s.Borc);
        st.ParamByName(QStringLiteral("ALACAK"))->SetAsCurrency(s.Alacak);
        Metin(st, "TCKIMLIK", s.TCKimlik, TCKimlikGenisligi);
        st.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(h.ISLEM_KODU);
        st.ParamByName(QStringLiteral("MIKTAR"))->SetAsDouble(s.Miktar);
        st.ParamByName(QStringLiteral("MIKTAR_BORC"))->SetAsDouble(borc ? s.Miktar : 0.0);
        st.ParamByName(QStringLiteral("MIKTAR_ALACAK"))->SetAsDouble(alacak ? s.Miktar : 0.0);
        Metin(st, "DOVIZ_KODU", s.Doviz_Kodu, DovizKoduGenisligi);
        st.ParamByName(QStringLiteral("DOVIZ_MIKTAR"))->SetAsDouble(doviz);
        st.ParamByName(QStringLiteral("DOVIZ_MIKTAR_BORC"))->SetAsDouble(borc ? doviz : 0.0);
        st.ParamByName(QStringLiteral("DOVIZ_MIKTAR_ALACAK"))->SetAsDouble(alacak ? doviz : 0.0);
        Tarih(st, "VADE_TARIHI", s.Vade);
        Metin(st, "KAMBIYO_NO", s.KambiyoNo, KambiyoNoGenisligi);
        Metin(st, "STOK_KODU", s.StokKodu, StokKoduGenisligi);
        q.Calistir();
    }
    q.Bitir();
}

} // namespace

// Replaces whatever the voucher held, and rounds the amounts in the detail as it goes.
void YevmiyeMaddesiniKur(TYevmiyeIslemDetay& Detay, TYevmiyeMaddesi& Madde) {
    TFisKurucu(Detay, Madde).Kur();
}

// Closes a small gap between the sides of an invoice by changing one VAT line. It must run before
// YevmiyeDengesiniDenetle, which accepts no difference at all.
void KurusFarkiniDuzelt(TYevmiyeMaddesi& Madde) {
    if (Madde.Count() == 0) return;
    // The kind on the last line stands for the whole voucher; kinds outside the two lists are left
    // as they are.
    const int tur = Madde.Items(Madde.Count() - 1).IslemKodu;
    const bool alis = Icinde(tur, {11, 23, 14}), satis = Icinde(tur, {13, 24, 12});
    if (!alis && !satis) return;
    // Counted as what the VAT side lacks, so adding it to that side balances either kind. In a
    // purchase with debits of 100.00 and 17.99 against a credit of 118.00 it is 0.01, and the
    // 17.99 becomes 18.00. A negative difference lowers the line instead.
    const Currency fark =
        alis ? Madde.ToplamAlacak() - Madde.ToplamBorc() : Madde.ToplamBorc() - Madde.ToplamAlacak();
    // At a scale of 10000 the raw 500 is 0.05, and the limit itself is excluded: 0.04 is
    // corrected, 0.05 is left for the balance check to refuse.
    if (fark == Currency() || (fark < Currency() ? -fark : fark) >= Currency::fromRaw(500)) return;
    // Once, on the largest VAT line of the invoice's side.
    const QString onek = alis ? QStringLiteral("191") : QStringLiteral("391");
    TYevmiyeSatiri* enBuyuk = nullptr;
    for (int i = 0; i < Madde.Count(); ++i) {
        TYevmiyeSatiri& s = Madde.Items(i);
        if (!s.MuhasebeKodu.startsWith(onek)) continue;
        // The comparison is strict, so of two equal VAT lines the first one takes the correction.
        if (!enBuyuk || (alis ? s.Borc > enBuyuk->Borc : s.Alacak > enBuyuk->Alacak)) enBuyuk = &s;
    }
    // Without a VAT line of that side the difference stays, and the balance check then throws.
    if (!enBuyuk) return;
    if (alis)
        enBuyuk->Borc += fark;
    else
        enBuyuk->Alacak += fark;
}

QString YevmiyeDengesizBasligi() {
    return QStringLiteral("BORÇ ALACAK EŞİT DEĞİL!");
}

void YevmiyeDengesiniDenetle(const TYevmiyeMaddesi& Madde, HesapKodlari::THesapPlani& Plan) {
    // Exact comparison works because the amounts are fixed-point values, not floating-point ones.
    const Currency fark = Madde.ToplamBorc() - Madde.ToplamAlacak();
    if (fark != Currency())
        throw EYevmiyeDengesiz(YevmiyeDengesizBasligi() +
                               QStringLiteral("\r\nYevmiye kaydının Borç ve Alacak Toplamları Eşit Değildir. "
                                              "Kayıt işleminiz yapılmadı.\r\nTespit edilen fark : ") +
                               SysUtils::FormatCurr(QStringLiteral("#,##0.00"), fark));
    for (int i = 0; i < Madde.Count(); ++i) {
        const TYevmiyeSatiri& s = Madde.Items(i);
        // Cut to the width used for storing, so the code looked up in the chart is the one that
        // will be written. A blank code has nothing to show, so the message names the line's
        // description instead.
        const QString kod = s.MuhasebeKodu.left(HesapKoduGenisligi);
        if (kod.trimmed().isEmpty() || !Plan.Var(kod))
            throw EYevmiyeDengesiz(
                YevmiyeDengesizBasligi() +
                QStringLiteral("\r\nMuhasebe Bağlantı hesap kodu tanımlanmamış veya Hesap Planında "
                               "bulunmayan hesap tespit edildi. Kayıt işleminiz yapılmadı.\r\n") +
                (kod.trimmed().isEmpty() ? s.Aciklama : kod));
    }
}

// The order of the steps matters: lock the document, read it, note the old flag, delete the old
// voucher, build, correct, check, write. An exception from the check leaves the deletion pending
// in Tr, and the caller's rollback brings the old voucher back.
void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    if (IslemID < 0) return;
    // Held until the caller's commit: a second build of the same document waits for this one.
    Komut(Db, Tr, QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_ID = ISLEM_ID WHERE ISLEM_ID = :ISLEM_ID"),
          IslemID);
    TYevmiyeIslemDetay detay(Db, &Tr, IslemID);
    // The old voucher always goes first, integrated or not and with or without its header, so its
    // postings are never counted twice.
    const bool entegre = EntegreEdilmis(Db, Tr, IslemID);
    // The flag had to be read before this, since the deletion removes the header that holds it;
    // BaslikYaz writes it into the new one.
    YevmiyeyiKaldir(Db, Tr, IslemID);
    // Tested after the deletion, so a document whose kind has changed to one without a voucher
    // also loses its old one.
    if (YevmiyesizTur(detay.IslemListesi.ISLEM_KODU)) return;

    // The chart is read at most once for the whole build; accounts it lacks are added in Tr.
    HesapKodlari::THesapPlani plan(Db, Tr);
    // Not named again, but it must live through the build below. Being declared after plan, it is
    // destroyed before it.
    YevmiyeHesapKodlari::THesapPlaniKapsami kapsam(plan);
    TYevmiyeMaddesi madde;
    YevmiyeMaddesiniKur(detay, madde);
    if (madde.Count() == 0) return;
    // The header keeps the debit total before the rounding correction.
    const Currency toplam = madde.FisToplami();
    KurusFarkiniDuzelt(madde);
    YevmiyeDengesiniDenetle(madde, plan);
    // Comes after the check, so an unbalanced voucher throws even when its total is zero. A
    // balanced one without a positive total is not stored.
    if (toplam <= Currency()) return;
    BaslikYaz(Db, Tr, detay, toplam, entegre);
    SatirlariYaz(Db, Tr, detay, madde);
}

void BelgeyiUUIDIleEntegreEt(fb::Database& Db, fb::Transaction& Tr, const QString& Uuid) {
    TSorguKapsami q(
        Db, &Tr,
        QStringLiteral("SELECT FIRST 1 ISLEM_ID FROM ISLEMLISTE WHERE UUID = :UUID ORDER BY ID + 0"));
    q.St().ParamByName(QStringLiteral("UUID"))->SetAsString(Uuid);
    q.Calistir();
    // The number is read before the query is closed, and the build starts after that. An unknown
    // UUID ends the call without an error.
    const bool var = !q.St().Eof();
    const int id = var ? q.St().Fields(0)->AsInteger() : 0;
    q.Bitir();
    if (var) BelgeEntegrasyonuYap(Db, Tr, id);
}

void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    if (IslemID < 0) return;
    // An integrated voucher keeps its header, marked deleted, for the accountant to see.
    if (EntegreEdilmis(Db, Tr, IslemID))
        Komut(Db, Tr, QStringLiteral("UPDATE MUHFISLISTE SET SILINDI = 'T' WHERE ISLEM_ID = :ISLEM_ID"),
              IslemID);
    else
        Komut(Db, Tr, QStringLiteral("DELETE FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
    // The lines go in both cases, so a header kept as deleted has no postings left under it.
    Komut(Db, Tr, QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
}

namespace {

// Runs Is on the document's rows in a transaction of its own, once the document's turn comes.
template <class F> void Sirayla(fb::Database& Db, int IslemID, int BeklemeSuresiMs, F Is) {
    // The work may run several times, so Is should act through the transaction it is given, whose
    // changes are rolled back, and not leave effects elsewhere.
    OrtakIslemler::TKayitSirasi sira(Db, BeklemeSuresiMs);
    sira.BelgeSirasiAl(IslemID);
    // Started once the turn has been obtained, so the wait for the turn is not counted in the time
    // for retries.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        try {
            // Rolled back, when the work fails, before its error is looked at.
            OrtakIslemler::TSorguKapsami::TYazma yazma(
                Db, OrtakIslemler::KayitIslemiParametreleri(BeklemeSuresiMs));
            Is(yazma.Tr);
            yazma.Onayla();
            // The turn is given up after the commit, so the next holder can see the finished
            // voucher.
            sira.Birak();
            return;
        } catch (const fb::FbError& e) {
            // Errors other than a record conflict leave at once. The time is looked at after a
            // failed attempt, so the work is tried at least once: with a wait of 5000, a conflict
            // at 4900 ms is retried and one at 5100 ms ends as EBelgeMesgul.
            if (!OrtakIslemler::KayitCakismasi(e)) throw;
            if (sure.elapsed() > BeklemeSuresiMs)
                throw OrtakIslemler::EBelgeMesgul(OrtakIslemler::BelgeMesgulMesaji());
        }
    }
}

} // namespace

// The arguments inside the lambda pick the overload with a transaction, so this does not call
// itself.
void BelgeEntegrasyonunuSil(fb::Database& Db, int IslemID, int BeklemeSuresiMs) {
    Sirayla(Db, IslemID, BeklemeSuresiMs,
            [&](fb::Transaction& Tr) { BelgeEntegrasyonunuSil(Db, Tr, IslemID); });
}

void BelgeEntegrasyonuYap(fb::Database& Db, int IslemID, int BeklemeSuresiMs) {
    // Saves, deletes and rebuilds of the document take turns; this one runs once its turn comes.
    Sirayla(Db, IslemID, BeklemeSuresiMs,
            [&](fb::Transaction& Tr) { BelgeEntegrasyonuYap(Db, Tr, IslemID); });
}

// The namespace must be spelled out: inside the class the bare name finds this method first, and
// it would call itself without end.
void TYevmiyeServisi::BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db, Tr, IslemID);
}

void TYevmiyeServisi::BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    BelgeEntegrasyonu::BelgeEntegrasyonunuSil(Db, Tr, IslemID);
}

} // namespace BelgeEntegrasyonu
