#include "modules/documents/BelgeMaliyeti.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace OrtakIslemler {

namespace {

Currency Para(fb::Statement& St, const char* Alan) {
    fb::Field* f = St.FieldByName(QString::fromLatin1(Alan));
    return f->IsNull() ? Currency() : f->AsCurrency();
}

double Ondalik(fb::Statement& St, const char* Alan) {
    fb::Field* f = St.FieldByName(QString::fromLatin1(Alan));
    return f->IsNull() ? 0.0 : f->AsDouble();
}

// The statement of BirimMaliyet, prepared once for a document's lines.
void BirimMaliyetHazirla(fb::Statement& St) {
    // The newest document of the latest day up to the date: the stock's code, date and document
    // index is walked backwards from the date to the first incoming row, so the cost is the rows
    // since the last purchase, not the stock's whole history.
    St.SetSQL(
        QStringLiteral("SELECT FIRST 1 BORC, BORC_ILAVE, GIREN_MIKTAR FROM ISLEMLER "
                       "WHERE STOK_KOD = :STOK AND TARIH <= :TARIH AND GIREN_MIKTAR > 0 AND ISLEM_KODU <> 66 "
                       "ORDER BY STOK_KOD DESC, TARIH DESC, ISLEM_ID DESC"));
}

// The unit cost of the stock's latest incoming row up to the date: the newest document of the
// latest such day; 0 without one.
double BirimMaliyet(fb::Statement& St, const QString& StokKodu, TDateTime SonTarih) {
    St.ParamByName(QStringLiteral("STOK"))->SetAsString(StokKodu);
    St.ParamByName(QStringLiteral("TARIH"))->SetAsDateTime(SonTarih);
    St.ExecQuery();
    double birim = 0;
    if (!St.Eof()) {
        double miktar = Ondalik(St, "GIREN_MIKTAR");
        if (miktar == 0) miktar = 1;
        birim = (Para(St, "BORC") + Para(St, "BORC_ILAVE")).toDouble() / miktar;
    }
    St.Close();
    return birim;
}

TBelgeMaliyeti Hesapla(fb::Database& Db, fb::Transaction& Tr, int IslemID, TDateTime BelgeTarihi) {
    TBelgeMaliyeti m;
    QStringList icerik;
    fb::Statement st(&Db, &Tr);
    st.SetSQL(QStringLiteral(
        "SELECT ID, ISLEM_KODU, STOK_KOD, CIKAN_MIKTAR, GIREN_MIKTAR, BORC, BORC_ILAVE, "
        "ALACAK, ALACAK_ILAVE FROM ISLEMLER WHERE ISLEM_ID = :ID AND TABLO_KODU = 3 ORDER BY ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    st.ExecQuery();
    fb::Statement maliyet(&Db, &Tr);
    BirimMaliyetHazirla(maliyet);
    for (; !st.Eof(); st.Next()) {
        const int kod = st.FieldByName(QStringLiteral("ISLEM_KODU"))->AsInteger();
        const QString stok = st.FieldByName(QStringLiteral("STOK_KOD"))->AsString().trimmed();
        if (kod == 12 || kod == 13) {
            const double cikan = Ondalik(st, "CIKAN_MIKTAR");
            const double birim = BirimMaliyet(maliyet, stok, TDateTime(double(BelgeTarihi) + 7));
            m.Maliyet += Currency::fromDouble(cikan * birim);
            m.Miktar += cikan;
            m.Gelir += Para(st, "ALACAK") + Para(st, "ALACAK_ILAVE");
            m.KarZarar = m.Gelir - m.Maliyet;
            m.KarYuzdesi = m.Maliyet == Currency() ? Currency(100) : m.KarZarar * Currency(100) / m.Maliyet;
            icerik << stok;
        } else if (kod == 11 || kod == 14) {
            m.Miktar += Ondalik(st, "GIREN_MIKTAR");
            icerik << stok;
        }
    }
    m.Icerik = icerik.join(QStringLiteral("\r\n"));
    return m;
}

} // namespace

TBelgeMaliyeti BelgeMaliyetiHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    TBelgeMaliyeti m = Hesapla(Db, tr, IslemID, BelgeTarihi);
    tr.Commit();
    return m;
}

bool SatirMaliyetleriniHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        const TBelgeMaliyeti m = Hesapla(Db, tr, IslemID, BelgeTarihi);
        fb::Statement st(&Db, &tr);
        st.SetSQL(QStringLiteral("UPDATE ISLEMLISTE SET TOPLAM_MIKTAR = :MIKTAR, TOPLAM_MALIYET = :MALIYET, "
                                 "KAR_ZARAR = :KAR, KAR_YUZDESI = :YUZDE, FATURA_ICERIK = :ICERIK "
                                 "WHERE ISLEM_ID = :ID"));
        st.ParamByName(QStringLiteral("MIKTAR"))->SetAsDouble(m.Miktar);
        st.ParamByName(QStringLiteral("MALIYET"))->SetAsCurrency(m.Maliyet);
        st.ParamByName(QStringLiteral("KAR"))->SetAsCurrency(m.KarZarar);
        st.ParamByName(QStringLiteral("YUZDE"))->SetAsCurrency(m.KarYuzdesi);
        st.ParamByName(QStringLiteral("ICERIK"))->SetAsString(m.Icerik);
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        st.ExecQuery();
        tr.Commit();
    } catch (...) {
        tr.Rollback();
        throw;
    }
    return true;
}

} // namespace OrtakIslemler
