/*
 * Builds one register page for a member number in two reads that share a transaction: first the
 * member's row, then the account lines. The captioned values are formed while the member's
 * statement still stands on its row, and the second read adds up the balance line by line. A
 * number without a member still gives a page with its title and captions, and its account lines
 * are read all the same.
 */
#include "modules/members/UyeKayitDefteri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace UyeKayitDefteri {

namespace {

using AlanOkuma::Gun;

constexpr int kIptal = 66;

// A null has to be caught before the number is read, as 0 is a valid code and stands for the first
// text. A code outside the list gives an empty text.
QString Kodlu(const QStringList& Metinler, fb::Field* F) {
    if (F->IsNull()) return {};
    const int d = F->AsInteger();
    return d >= 0 && d < Metinler.size() ? Metinler.at(d) : QString();
}

} // namespace

// A monthly 50 gives 600; a yearly 600 stays 600.
Currency YillikTaahhut(int OdemeTipi, Currency Tutar) {
    return OdemeTipi == 0 ? Tutar * 12 : Tutar;
}

TSayfa Sayfa(fb::Database& Db, int UyeNo) {
    TSayfa s;
    s.UyeNo = UyeNo;
    s.Baslik =
        QStringLiteral("ÜYE NO / SAYFA NO : ") + QStringLiteral("%1").arg(UyeNo, 4, 10, QLatin1Char('0'));
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    // If several rows carry the number, ORDER BY ID with FIRST 1 settles on the one with the
    // lowest ID.
    q.SetSQL(QStringLiteral(
        "SELECT FIRST 1 ADI_SOYADI, NC_BABA_ADI, NC_ANA_ADI, NC_DOGUM_YERI, NC_DOGUM_TARIHI, NC_UYRUGU, "
        "NC_MEDENI_HALI, ADRESI_EV, UY_KARAR_TARIH, UY_KARAR_NO, ODEME_TUTARI, ODEME_TIPI, MESLEGI, "
        "MESLEK_DETAYLARI, NOT1, NC_KAY_YER_IL, NC_KAY_YER_ILCE, NC_KAY_YER_MAH_KOY, NC_CILT, "
        "NC_AILE_SIRA_NO, "
        "NC_SIRA_NO, NC_SERI, NC_SIRA, NC_TCKIMLIK, UY_CIKIS_TARIH, UY_CIKMA_SEKLI, UY_CIKIS_NEDENI, RESIM "
        "FROM UYE WHERE UY_UYE_NO = :NO ORDER BY ID"));
    q.ParamByName(QStringLiteral("NO"))->SetAsInteger(UyeNo);
    q.ExecQuery();
    s.UyeVar = !q.Eof();
    // This and the next two helpers read the current row of q, so they must be used before q is
    // closed; without a member they touch no field.
    const auto m = [&](const char* Ad) {
        return s.UyeVar ? q.FieldByName(QString::fromLatin1(Ad))->AsString().trimmed() : QString();
    };
    const auto t = [&](const char* Ad) {
        return s.UyeVar ? Donusumler::TarihMetni(Gun(q.FieldByName(QString::fromLatin1(Ad)))) : QString();
    };
    const auto k = [&](const char* Ad, const QStringList& Metinler) {
        return s.UyeVar ? Kodlu(Metinler, q.FieldByName(QString::fromLatin1(Ad))) : QString();
    };
    // The member is tested here once more because joined values carry their separators: without
    // one, place and date of birth would still give " - ".
    const auto ekle = [&](const char* Baslik, const QString& Deger) {
        s.Alanlar.emplace_back(QString::fromUtf8(Baslik), s.UyeVar ? Deger : QString());
    };
    QString taahhut;
    if (s.UyeVar) {
        fb::Field* tutar = q.FieldByName(QStringLiteral("ODEME_TUTARI"));
        const Currency c =
            YillikTaahhut(q.FieldByName(QStringLiteral("ODEME_TIPI"))->AsInteger(), AlanOkuma::Para(tutar));
        taahhut = Donusumler::TutarBicimle(c.toDouble());
    }
    ekle("ADI SOYADI :", m("ADI_SOYADI"));
    ekle("BABA ADI :", m("NC_BABA_ADI"));
    ekle("ANA ADI :", m("NC_ANA_ADI"));
    ekle("DOĞUM YERİ, TARİHİ :", m("NC_DOGUM_YERI") + QStringLiteral(" - ") + t("NC_DOGUM_TARIHI"));
    ekle("UYRUĞU - MEDENİ HALİ :", m("NC_UYRUGU") + QStringLiteral(" - ") +
                                       k("NC_MEDENI_HALI", {QStringLiteral("Evli"), QStringLiteral("Bekar"),
                                                            QStringLiteral("Boşanmış")}));
    ekle("İKAMETGAHI :", m("ADRESI_EV"));
    ekle("ÜYELİK KARARININ TARİHİ VE NO. :", t("UY_KARAR_TARIH") + QStringLiteral("-") + m("UY_KARAR_NO"));
    ekle("YILLIK AİDAT TAAHÜDÜ :", taahhut);
    ekle("MESLEĞİ :", m("MESLEGI") + QStringLiteral("-") + m("MESLEK_DETAYLARI"));
    ekle("DÜŞÜNCELER :", m("NOT1"));
    ekle("İL", m("NC_KAY_YER_IL"));
    ekle("İLÇE :", m("NC_KAY_YER_ILCE"));
    ekle("KÖY, MAHALLE :", m("NC_KAY_YER_MAH_KOY"));
    ekle("CİLT, SAYFA KÜTÜK SIRA NO. :",
         m("NC_CILT") + QStringLiteral("-") + m("NC_AILE_SIRA_NO") + QStringLiteral("-") + m("NC_SIRA_NO"));
    ekle("Nufus Cüzdan No. :", m("NC_SERI") + QStringLiteral(" ") + m("NC_SIRA"));
    ekle("T.C. Kimlik No. :", m("NC_TCKIMLIK"));
    ekle("ÜYELİKTEN AYRILIŞI :",
         t("UY_CIKIS_TARIH") + QStringLiteral(" ") +
             k("UY_CIKMA_SEKLI",
               {QStringLiteral("İstifa"), QStringLiteral("Yönetim Kurul Kararı"), QStringLiteral("Ölüm")}) +
             QStringLiteral("-") + m("UY_CIKIS_NEDENI"));
    // The picture too has to be fetched before the statement is closed.
    if (s.UyeVar && !q.FieldByName(QStringLiteral("RESIM"))->IsNull())
        s.Resim = q.FieldByName(QStringLiteral("RESIM"))->AsBytes();
    q.Close();

    fb::Statement h(&Db, &o.Tr);
    h.SetSQL(QStringLiteral("SELECT ISLEM_ID, ISLEM_KODU, TARIH, VADE, BELGE_NO, ACIKLAMA, BORC, ALACAK FROM "
                            "ISLEMLER WHERE UYE_NO = :NO AND TABLO_KODU = 34 ORDER BY TARIH"));
    // ISLEMLER is asked with the member number as text, where UYE above gets it as an integer.
    h.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(UyeNo));
    h.ExecQuery();
    Currency bakiye;
    while (!h.Eof()) {
        THareket r;
        r.IslemID = h.Fields(0)->AsInteger();
        r.IslemKodu = h.Fields(1)->AsInteger();
        r.Tarih = Gun(h.Fields(2));
        r.Vade = Gun(h.Fields(3));
        r.IslemTurAdi = IslemKoduMetni(TIslemKodlari(r.IslemKodu));
        r.BelgeNo = h.Fields(4)->AsString().trimmed();
        r.Aciklama = h.Fields(5)->AsString().trimmed();
        r.Borc = AlanOkuma::Para(h.Fields(6));
        r.Alacak = AlanOkuma::Para(h.Fields(7));
        // A deleted document is listed, but owes and pays nothing.
        if (r.IslemKodu != kIptal) bakiye = bakiye + r.Borc - r.Alacak;
        // The balance carries over from line to line, which is why the query sorts by date. Debit
        // 100, credit 30 and credit 90 give 100 and 70 on the debit side, then -20 on the credit
        // side; at zero both sides keep their initial value. A line left out of the sum shows the
        // balance before it.
        if (bakiye > Currency()) r.BorcBakiye = bakiye;
        if (bakiye < Currency()) r.AlacakBakiye = bakiye;
        s.Hareketler.push_back(r);
        h.Next();
    }
    h.Close();
    return s;
}

} // namespace UyeKayitDefteri
