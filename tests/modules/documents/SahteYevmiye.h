#pragma once
// A stand-in for the general ledger: one MUHFISLISTE header and one MUHFISI row per document line
// (its debit and credit on the line's account code), built inside the save's transaction; it can be
// told to fail at the build, or given a step to run there, in the middle of the save.
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <functional>

namespace BelgeTest {

class TSahteYevmiye : public OrtakIslemler::IYevmiyeServisi {
public:
    void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        ++Yapilan;
        Sil(Db, Tr, IslemID);
        Komut(
            Db, Tr,
            "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, ACIKLAMA, FIS_TOPLAMI, ENTEGRE_EDILDI) SELECT TARIH, "
            "ISLEM_ID, SUBSTRING(ACIKLAMA FROM 1 FOR 73), TUTAR, 'F' FROM ISLEMLISTE WHERE ISLEM_ID = "
            ":ISLEM_ID",
            IslemID);
        Komut(Db, Tr,
              "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) SELECT ISLEM_ID, TARIH, "
              "SUBSTRING(MUHASEBE_KODU FROM 1 FOR 20), BORC, ALACAK FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID",
              IslemID);
        if (Ortasinda) Ortasinda();
        if (Hata) throw Exception(QStringLiteral("yevmiye kurulamadı"));
    }
    void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        ++Silinen;
        Sil(Db, Tr, IslemID);
    }

    bool Hata = false;
    std::function<void()> Ortasinda;
    int Yapilan = 0;
    int Silinen = 0;

private:
    static void Sil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
        Komut(Db, Tr, "DELETE FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID", IslemID);
        Komut(Db, Tr, "DELETE FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID", IslemID);
    }
    static void Komut(fb::Database& Db, fb::Transaction& Tr, const char* Sql, int IslemID) {
        fb::Statement st(&Db, &Tr);
        st.SetSQL(QString::fromLatin1(Sql));
        st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        st.ExecQuery();
    }
};

// An invoice-like document: a header and a debit and a credit line of the same amount.
inline OrtakIslemler::TBelgeKaydi OrnekBelge(int IslemKodu, const QString& BelgeNo, Currency Tutar,
                                             const QString& IkinciAciklama = QString()) {
    using namespace OrtakIslemler;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = IslemKodu;
    b.Baslik.BELGE_NO = BelgeNo;
    b.Baslik.TARIH = TDateTime(45352);
    b.Baslik.TUTAR = Tutar;
    b.Baslik.ACIKLAMA = QStringLiteral("Satış");
    TIslemKaydi s;
    IslemKaydiTemizle(s);
    s.ISLEM_KODU = IslemKodu;
    s.TARIH = b.Baslik.TARIH;
    s.TABLO_KODU = 1;
    s.MUHASEBE_KODU = QStringLiteral("120 01");
    s.BORC = Tutar;
    s.ACIKLAMA = QStringLiteral("cari");
    b.Satirlar.push_back(s);
    s.TABLO_KODU = 3;
    s.MUHASEBE_KODU = QStringLiteral("600 01");
    s.BORC = Currency();
    s.ALACAK = Tutar;
    s.ACIKLAMA = IkinciAciklama.isEmpty() ? QStringLiteral("stok") : IkinciAciklama;
    b.Satirlar.push_back(s);
    return b;
}

} // namespace BelgeTest
