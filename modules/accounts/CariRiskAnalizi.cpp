/*
 * Works out the credit risk of one account and lays it out as a report row. RiskAnaliziniHesapla
 * sums the account's cheques and notes, its open balance, its documents not yet invoiced and its
 * yearly totals into one TRiskAnalizi, and RiskOrani relates the total risk to the limit.
 * RaporAlanlari then turns that struct into name and value pairs, and RaporSatiri puts the header
 * values in front of them. Nothing is kept between calls. Inside the calculation, later steps read
 * fields filled by earlier ones, so the numbered steps must keep their order.
 */
#include "modules/accounts/CariRiskAnalizi.h"

#include "modules/accounts/CariHesapKarti.h"
#include "modules/common/Bakiyeler.h"

#include <cmath>

namespace CariRiskAnalizi {

// The rate is a percentage and is not capped: a risk of 3000 against a limit of 2000 gives 300000
// / 2000 = 150. A zero or negative limit returns 0 before the division, so a rate of 0 can mean no
// limit as well as no risk.
Currency RiskOrani(Currency ToplamRisk, Currency RiskLimiti) {
    if (RiskLimiti <= Currency()) return Currency();
    return ToplamRisk * Currency(100) / RiskLimiti;
}

// RiskLimiti is used only for the rate; the amounts do not depend on it. A blank account code
// returns the struct as constructed, before any query runs.
TRiskAnalizi RiskAnaliziniHesapla(fb::Database& Db, const QString& CariKodu, Currency RiskLimiti,
                                  TDateTime Bugun) {
    using namespace OrtakIslemler;
    TRiskAnalizi r;
    const QString kod = CariKodu.trimmed();
    if (kod.isEmpty()) return r;
    // The time of day is cut off so that due dates compare by whole days: 45000.75 gives 45000 for
    // today, 44999 for yesterday and 45001 for tomorrow. The declaration order matters, as the
    // other two are built from the first.
    const TDateTime bugun(std::floor(Bugun.value)), dun(bugun.value - 1), yarin(bugun.value + 1);
    // Passed below wherever a due date has no lower or no upper bound.
    const TDateTime yok;
    // The sum of one kind and state of papers by due date; the account as drawer or as endorsee.
    const auto kambiyo = [&](const QString& Cari, const QString& Ciro, int Tur, int Durum, TDateTime Vade1,
                             TDateTime Vade2) {
        Currency s;
        KambiyoToplami(Db, Cari, QString(), Ciro, QString(), Tur, Durum, Vade1, Vade2, s);
        return s;
    };
    // Fixes the account as drawer and leaves the endorsee empty. Despite its name it also serves
    // the issued papers in step 4, since the kind is a parameter.
    const auto alinan = [&](int Tur, int Durum, TDateTime Vade1, TDateTime Vade2) {
        return kambiyo(kod, QString(), Tur, Durum, Vade1, Vade2);
    };

    // The risk of one kind of received paper: its first state (bounced cheques, protested notes),
    // the states every paper shares, those past due and the total.
    const auto alinanRiski = [&](int Tur, int IlkDurum, Currency& Ilk, Currency& Avukatta, Currency& Tahsilde,
                                 Currency& Teminat, Currency& Portfoyde, Currency& Ciro,
                                 Currency& VadesiGecmis, Currency& Toplam) {
        // Papers in these first two states count whatever their due date.
        Ilk = alinan(Tur, IlkDurum, yok, yok);
        Avukatta = alinan(Tur, kdAvukatta, yok, yok);
        // From here the due date splits the papers. With today the 10th, a portfolio cheque due on
        // the 10th counts here and one due on the 9th counts as past due, so none is added twice
        // to the total.
        Tahsilde = alinan(Tur, kdTahsilde, bugun, yok);
        Teminat = alinan(Tur, kdTeminatta, bugun, yok);
        Portfoyde = alinan(Tur, kdPortfoyde, bugun, yok);
        Ciro = alinan(Tur, kdCiro, bugun, yok);
        // Only three states feed the past-due sum; an endorsed paper due before today enters
        // neither this sum nor the endorsed one.
        VadesiGecmis = alinan(Tur, kdPortfoyde, yok, dun) + alinan(Tur, kdTahsilde, yok, dun) +
                       alinan(Tur, kdTeminatta, yok, dun);
        Toplam = Ilk + Avukatta + Tahsilde + Teminat + Portfoyde + Ciro + VadesiGecmis;
    };
    // 1. Received cheques.
    alinanRiski(ktAlinanCek, kdKarsiliksiz, r.AC_KARSILIKSIZ, r.AC_AVUKATDA, r.AC_TAHSILDE, r.AC_TEMINAT,
                r.AC_PORTFOYDE, r.AC_CIRO_EDILMIS, r.AC_VADESI_GECMIS, r.AC_RISK_TOPLAMI);
    // 2. Received notes: protested in place of bounced.
    alinanRiski(ktAlinanSenet, kdProtestolu, r.AS_PROTESTO, r.AS_AVUKATDA, r.AS_TAHSILDE, r.AS_TEMINAT,
                r.AS_PORTFOYDE, r.AS_CIRO_EDILMIS, r.AS_VADESI_GECMIS, r.AS_RISK_TOPLAMI);
    // 3.
    r.CEK_SENET_RISK = r.AC_RISK_TOPLAMI + r.AS_RISK_TOPLAMI;
    // 4. Payable papers: issued ones to pay, and received ones endorsed to the account, not yet due.
    r.VC_ODENECEK = alinan(ktVerilenCek, kdOdenecek, yok, yok);
    // The drawer is left empty and the account goes in as endorsee, which finds other parties'
    // papers passed on to it. None of the four payable amounts enters the total risk.
    r.VC_CIRO_EDILMIS = kambiyo(QString(), kod, ktAlinanCek, kdCiro, yarin, yok);
    r.VS_ODENECEK = alinan(ktVerilenSenet, kdOdenecek, yok, yok);
    r.VS_CIRO_EDILMIS = kambiyo(QString(), kod, ktAlinanSenet, kdCiro, yarin, yok);
    // 5. Open balance and the documents not yet invoiced.
    const auto risk = [&](int Tur) {
        Currency s;
        CariRiskTutari(Db, Tur, kod, s);
        return s;
    };
    // The number picks the kind of amount. The dispatch note and order amounts are read again in
    // the net sales and net purchases below.
    r.ACIK_HESAP = risk(0);
    r.SA_IRSALIYE = risk(1);
    r.AA_IRSALIYE = risk(2);
    r.SA_ALINAN_SIPARIS = risk(3);
    r.AA_VERILEN_SIPARIS = risk(4);
    // Only the sales side adds to the risk; the purchase notes and orders are left out.
    r.IRSALIYE_SIPARIS_RISKI = r.SA_IRSALIYE + r.SA_ALINAN_SIPARIS;
    // 6, 7.
    r.TOPLAM_RISK = r.ACIK_HESAP + r.CEK_SENET_RISK + r.IRSALIYE_SIPARIS_RISKI;
    r.RISK_ORANI = RiskOrani(r.TOPLAM_RISK, RiskLimiti);
    // 8. Sales of the working year.
    const auto yillik = [&](int Tur) {
        TAlisSatisToplami s;
        CariAlisSatisToplamlari(Db, Tur, kod, s);
        return s;
    };
    // These four results are kept because both their amount and their VAT are needed; the other
    // kinds are asked for once, for the amount alone.
    const TAlisSatisToplami satis = yillik(1), satisIade = yillik(2), alis = yillik(0), alisIade = yillik(3);
    r.SA_SATIS_TOP = satis.Tutar;
    r.SA_SATIS_IDAE = satisIade.Tutar;
    r.SA_KDV = satis.Kdv - satisIade.Kdv;
    // Sales of 1000, notes of 200, orders of 100 and returns of 50 give 1250. The VAT comes from
    // the yearly totals only, so notes and orders add none.
    r.SA_NET_SATISLAR = r.SA_SATIS_TOP + r.SA_IRSALIYE + r.SA_ALINAN_SIPARIS - r.SA_SATIS_IDAE;
    r.SA_KDVSATIS = r.SA_NET_SATISLAR + r.SA_KDV;
    r.SA_SATIS_MALIYETI = yillik(14).Tutar - r.SA_SATIS_IDAE;
    r.SA_KAR = r.SA_NET_SATISLAR - r.SA_SATIS_MALIYETI;
    // 9. Collections.
    r.TA_NAKIT = yillik(4).Tutar;
    r.TA_BANKA = yillik(5).Tutar;
    r.TA_CEK = yillik(6).Tutar;
    r.TA_SENET = yillik(7).Tutar;
    r.TA_TOPLAMI = r.TA_NAKIT + r.TA_BANKA + r.TA_CEK + r.TA_SENET;
    // 10. Purchases.
    r.AA_ALIS_TOP = alis.Tutar;
    r.AA_ALIS_IADE = alisIade.Tutar;
    r.AA_KDV = alis.Kdv - alisIade.Kdv;
    r.AA_NET_ALIS = r.AA_ALIS_TOP + r.AA_IRSALIYE + r.AA_VERILEN_SIPARIS - r.AA_ALIS_IADE;
    r.AA_KDVALIS = r.AA_NET_ALIS + r.AA_KDV;
    // 11. Payments.
    r.OD_NAKIT = yillik(8).Tutar;
    r.OD_BANKA = yillik(9).Tutar;
    r.OD_VERILEN_CEK = yillik(10).Tutar;
    r.OD_VERILEN_SENET = yillik(11).Tutar;
    // Received papers endorsed onwards count as payments, next to cash, bank and issued papers.
    r.OD_CEK_CIRO = yillik(12).Tutar;
    r.OD_SENET_CIRO = yillik(13).Tutar;
    r.OD_TOPLAM =
        r.OD_NAKIT + r.OD_BANKA + r.OD_VERILEN_CEK + r.OD_VERILEN_SENET + r.OD_CEK_CIRO + r.OD_SENET_CIRO;
    return r;
}

QList<QPair<QString, Currency>> RaporAlanlari(const TRiskAnalizi& R) {
// The member's name itself becomes the key, so renaming a field of TRiskAnalizi also renames it in
// the report.
#define KV_ALAN(ad) qMakePair(QStringLiteral(#ad), R.ad)
    // The list is written by hand: a new field reaches the report only once it is added here, and
    // its place here is its place in the row.
    return {KV_ALAN(ACIK_HESAP),
            KV_ALAN(CEK_SENET_RISK),
            KV_ALAN(IRSALIYE_SIPARIS_RISKI),
            KV_ALAN(TOPLAM_RISK),
            KV_ALAN(RISK_ORANI),
            KV_ALAN(AC_KARSILIKSIZ),
            KV_ALAN(AC_AVUKATDA),
            KV_ALAN(AC_TAHSILDE),
            KV_ALAN(AC_TEMINAT),
            KV_ALAN(AC_VADESI_GECMIS),
            KV_ALAN(AC_PORTFOYDE),
            KV_ALAN(AC_CIRO_EDILMIS),
            KV_ALAN(AC_RISK_TOPLAMI),
            KV_ALAN(AS_PROTESTO),
            KV_ALAN(AS_AVUKATDA),
            KV_ALAN(AS_TAHSILDE),
            KV_ALAN(AS_TEMINAT),
            KV_ALAN(AS_VADESI_GECMIS),
            KV_ALAN(AS_PORTFOYDE),
            KV_ALAN(AS_CIRO_EDILMIS),
            KV_ALAN(AS_RISK_TOPLAMI),
            KV_ALAN(VC_ODENECEK),
            KV_ALAN(VC_CIRO_EDILMIS),
            KV_ALAN(VS_ODENECEK),
            KV_ALAN(VS_CIRO_EDILMIS),
            KV_ALAN(SA_SATIS_TOP),
            KV_ALAN(SA_IRSALIYE),
            KV_ALAN(SA_ALINAN_SIPARIS),
            KV_ALAN(SA_SATIS_IDAE),
            KV_ALAN(SA_NET_SATISLAR),
            KV_ALAN(SA_SATIS_MALIYETI),
            KV_ALAN(SA_KAR),
            KV_ALAN(SA_KDV),
            KV_ALAN(SA_KDVSATIS),
            KV_ALAN(AA_ALIS_TOP),
            KV_ALAN(AA_IRSALIYE),
            KV_ALAN(AA_VERILEN_SIPARIS),
            KV_ALAN(AA_ALIS_IADE),
            KV_ALAN(AA_NET_ALIS),
            KV_ALAN(AA_KDV),
            KV_ALAN(AA_KDVALIS),
            KV_ALAN(TA_NAKIT),
            KV_ALAN(TA_BANKA),
            KV_ALAN(TA_CEK),
            KV_ALAN(TA_SENET),
            KV_ALAN(TA_TOPLAMI),
            KV_ALAN(OD_NAKIT),
            KV_ALAN(OD_BANKA),
            KV_ALAN(OD_VERILEN_CEK),
            KV_ALAN(OD_VERILEN_SENET),
            KV_ALAN(OD_CEK_CIRO),
            KV_ALAN(OD_SENET_CIRO),
            KV_ALAN(OD_TOPLAM)};
#undef KV_ALAN
}

// RiskLimiti is only shown here; the rate was already fixed in R, so the caller should pass the
// limit used for the calculation. A LimitUyarisi outside 0 to 5, such as -1 or 6, gives an empty
// text instead of reading beyond the checked range of the table.
QList<QPair<QString, Variant>> RaporSatiri(const TRiskAnalizi& R, int CalismaYili, const QString& Unvan,
                                           Currency RiskLimiti, int LimitUyarisi, bool SadecePesinCalisir) {
    QList<QPair<QString, Variant>> r;
    r << qMakePair(QStringLiteral("RAPOR_TARIH_ARALIGI"), Variant(QString::number(CalismaYili)))
      << qMakePair(QStringLiteral("CARI_UNVANI"), Variant(Unvan))
      << qMakePair(QStringLiteral("RISK_LIMITI"), Variant(RiskLimiti))
      << qMakePair(QStringLiteral("UYARI_YERI"),
                   Variant(LimitUyarisi >= 0 && LimitUyarisi < 6
                               ? QString::fromUtf16(CariHesapKarti::LimitUyariYerleri[LimitUyarisi])
                               : QString()))
      << qMakePair(QStringLiteral("SADECE_PESIN_CALISIR"), Variant(SadecePesinCalisir));
    // The analysis fields follow the five header values in the order of RaporAlanlari.
    for (const auto& [ad, deger] : RaporAlanlari(R))
        r << qMakePair(ad, Variant(deger));
    return r;
}

} // namespace CariRiskAnalizi
