#include "modules/documents/BelgeMaliyeti.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>
#include <memory>

namespace OrtakIslemler {

namespace {

// The statement of BirimMaliyet, prepared once for a document's lines.
QString BirimMaliyetSQL() {
    // The newest document of the latest day up to the date among the stock's incoming rows. The
    // condition is the expression of IDX_ISLEMLER_STK_GIRIS, which holds the stock code of the
    // incoming rows only: the rows read are the stock's purchases, never its sales. The date is
    // kept off its own index (TARIH + 0), whose range up to the date is most of the table.
    return QStringLiteral("SELECT FIRST 1 BORC, BORC_ILAVE, GIREN_MIKTAR FROM ISLEMLER "
                          "WHERE IIF(GIREN_MIKTAR > 0 AND ISLEM_KODU <> 66, STOK_KOD, NULL) = :STOK "
                          "AND TARIH + 0 <= :TARIH ORDER BY TARIH DESC, ISLEM_ID DESC, ID");
}

// The unit cost of the stock's latest incoming row up to the date: the newest document of the
// latest such day; 0 without one.
double BirimMaliyet(fb::Statement& St, const QString& StokKodu, TDateTime SonTarih) {
    St.ParamByName(QStringLiteral("STOK"))->SetAsString(StokKodu);
    St.ParamByName(QStringLiteral("TARIH"))->SetAsDateTime(SonTarih);
    St.ExecQuery();
    double birim = 0;
    if (!St.Eof()) {
        double miktar = AlanOkuma::Ondalik(St, "GIREN_MIKTAR");
        if (miktar == 0) miktar = 1;
        birim = (AlanOkuma::Para(St, "BORC") + AlanOkuma::Para(St, "BORC_ILAVE")).toDouble() / miktar;
    }
    St.Close();
    return birim;
}

// A statement of the costing: kept prepared in the pool when there is one, else its own.
class TKomut {
public:
    TKomut(fb::Database& Db, fb::Transaction& Tr, TSorguKapsami::THavuz* Havuz, const QString& Sql)
        : fSt(Havuz ? &Havuz->Komut(Db, Tr, Sql) : nullptr) {
        if (fSt) return;
        fKendi = std::make_unique<fb::Statement>(&Db, &Tr);
        fKendi->SetSQL(Sql);
        fSt = fKendi.get();
    }
    ~TKomut() {
        if (!fKendi) fSt->Close(); // stays prepared in its pool
    }
    TKomut(const TKomut&) = delete;
    TKomut& operator=(const TKomut&) = delete;
    fb::Statement& operator*() { return *fSt; }

private:
    std::unique_ptr<fb::Statement> fKendi;
    fb::Statement* fSt;
};

TBelgeMaliyeti Hesapla(fb::Database& Db, fb::Transaction& Tr, int IslemID, TDateTime BelgeTarihi,
                       TSorguKapsami::THavuz* Havuz) {
    TBelgeMaliyeti m;
    QStringList icerik;
    // The document's rows through its id's index alone, sorted: the row code's index and a walk of
    // the primary key in id order would each pass over every stock row of the firm-year.
    TKomut satirlar(Db, Tr, Havuz,
                    QStringLiteral("SELECT ID, ISLEM_KODU, STOK_KOD, CIKAN_MIKTAR, GIREN_MIKTAR, BORC, "
                                   "BORC_ILAVE, ALACAK, ALACAK_ILAVE FROM ISLEMLER WHERE ISLEM_ID = :ID AND "
                                   "TABLO_KODU + 0 = 3 ORDER BY ID + 0"));
    fb::Statement& st = *satirlar;
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    st.ExecQuery();
    TKomut birim(Db, Tr, Havuz, BirimMaliyetSQL());
    fb::Statement& maliyet = *birim;
    for (; !st.Eof(); st.Next()) {
        const int kod = st.FieldByName(QStringLiteral("ISLEM_KODU"))->AsInteger();
        const QString stok = st.FieldByName(QStringLiteral("STOK_KOD"))->AsString().trimmed();
        if (kod == 12 || kod == 13) {
            const double cikan = AlanOkuma::Ondalik(st, "CIKAN_MIKTAR");
            const double birim = BirimMaliyet(maliyet, stok, TDateTime(double(BelgeTarihi) + 7));
            m.Maliyet += Currency::fromDouble(cikan * birim);
            m.Miktar += cikan;
            m.Gelir += AlanOkuma::Para(st, "ALACAK") + AlanOkuma::Para(st, "ALACAK_ILAVE");
            m.KarZarar = m.Gelir - m.Maliyet;
            m.KarYuzdesi = m.Maliyet == Currency() ? Currency(100) : m.KarZarar * Currency(100) / m.Maliyet;
            icerik << stok;
        } else if (kod == 11 || kod == 14) {
            m.Miktar += AlanOkuma::Ondalik(st, "GIREN_MIKTAR");
            icerik << stok;
        }
    }
    m.Icerik = icerik.join(QStringLiteral("\r\n"));
    return m;
}

} // namespace

TBelgeMaliyeti BelgeMaliyetiHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    TBelgeMaliyeti m = Hesapla(Db, tr, IslemID, BelgeTarihi, nullptr);
    return m;
}

bool SatirMaliyetleriniHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi,
                               TSorguKapsami::THavuz* Havuz) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    const TBelgeMaliyeti m = Hesapla(Db, yazma.Tr, IslemID, BelgeTarihi, Havuz);
    TKomut guncelle(Db, yazma.Tr, Havuz,
                    QStringLiteral("UPDATE ISLEMLISTE SET TOPLAM_MIKTAR = :MIKTAR, TOPLAM_MALIYET = "
                                   ":MALIYET, KAR_ZARAR = :KAR, KAR_YUZDESI = :YUZDE, FATURA_ICERIK = "
                                   ":ICERIK WHERE ISLEM_ID = :ID"));
    fb::Statement& st = *guncelle;
    st.ParamByName(QStringLiteral("MIKTAR"))->SetAsDouble(m.Miktar);
    st.ParamByName(QStringLiteral("MALIYET"))->SetAsCurrency(m.Maliyet);
    st.ParamByName(QStringLiteral("KAR"))->SetAsCurrency(m.KarZarar);
    st.ParamByName(QStringLiteral("YUZDE"))->SetAsCurrency(m.KarYuzdesi);
    st.ParamByName(QStringLiteral("ICERIK"))->SetAsString(m.Icerik);
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    st.ExecQuery();
    yazma.Onayla();
    return true;
}

} // namespace OrtakIslemler
