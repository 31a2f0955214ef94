#pragma once
// The risk and analysis figures of one current account: its risk distribution (open balance,
// cheques and notes, dispatch notes and orders not yet invoiced, the ratio to its limit), its
// received and payable papers by state, the working year's purchases and sales, and its
// collections and payments by kind. Computed on demand, never stored; the print's one row carries
// them under the report's field names.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QPair>
#include <QString>

namespace fb {
class Database;
}

namespace CariRiskAnalizi {

// KAMBIYO_TURU and SONDURUM of the papers counted here.
enum : int { ktAlinanCek = 0, ktVerilenCek = 1, ktAlinanSenet = 2, ktVerilenSenet = 3 };
enum : int {
    kdPortfoyde = 0,
    kdCiro = 1,
    kdTahsilde = 2,
    kdTeminatta = 3,
    kdKarsiliksiz = 4,
    kdAvukatta = 5,
    kdOdenecek = 10,
    kdProtestolu = 13
};

struct TRiskAnalizi {
    // Risk distribution.
    Currency ACIK_HESAP, CEK_SENET_RISK, IRSALIYE_SIPARIS_RISKI, TOPLAM_RISK, RISK_ORANI;
    // Received cheques.
    Currency AC_KARSILIKSIZ, AC_AVUKATDA, AC_TAHSILDE, AC_TEMINAT, AC_VADESI_GECMIS, AC_PORTFOYDE,
        AC_CIRO_EDILMIS, AC_RISK_TOPLAMI;
    // Received notes.
    Currency AS_PROTESTO, AS_AVUKATDA, AS_TAHSILDE, AS_TEMINAT, AS_VADESI_GECMIS, AS_PORTFOYDE,
        AS_CIRO_EDILMIS, AS_RISK_TOPLAMI;
    // Payable cheques and notes (not yet due).
    Currency VC_ODENECEK, VC_CIRO_EDILMIS, VS_ODENECEK, VS_CIRO_EDILMIS;
    // Sales of the working year.
    Currency SA_SATIS_TOP, SA_IRSALIYE, SA_ALINAN_SIPARIS, SA_SATIS_IDAE, SA_NET_SATISLAR, SA_SATIS_MALIYETI,
        SA_KAR, SA_KDV, SA_KDVSATIS;
    // Purchases of the working year.
    Currency AA_ALIS_TOP, AA_IRSALIYE, AA_VERILEN_SIPARIS, AA_ALIS_IADE, AA_NET_ALIS, AA_KDV, AA_KDVALIS;
    // Collections and payments of the working year.
    Currency TA_NAKIT, TA_BANKA, TA_CEK, TA_SENET, TA_TOPLAMI;
    Currency OD_NAKIT, OD_BANKA, OD_VERILEN_CEK, OD_VERILEN_SENET, OD_CEK_CIRO, OD_SENET_CIRO, OD_TOPLAM;
};

// Every figure for the account code, "today" being Bugun (due dates compare by day) and the limit
// the one in the card's editor, saved or not. An empty code gives zeros.
TRiskAnalizi RiskAnaliziniHesapla(fb::Database& Db, const QString& CariKodu, Currency RiskLimiti,
                                  TDateTime Bugun);

// Total risk as a percentage of the limit; 0 for a limit of 0 or less.
Currency RiskOrani(Currency ToplamRisk, Currency RiskLimiti);

// The figure fields of the print's row "Risk Analizi", in the table's order, with their values.
QList<QPair<QString, Currency>> RaporAlanlari(const TRiskAnalizi& R);

// The print's one row: the report's own fields (RAPOR_TARIH_ARALIGI the working year, CARI_UNVANI,
// RISK_LIMITI, UYARI_YERI the limit place's text, SADECE_PESIN_CALISIR), then every figure.
QList<QPair<QString, Variant>> RaporSatiri(const TRiskAnalizi& R, int CalismaYili, const QString& Unvan,
                                           Currency RiskLimiti, int LimitUyarisi, bool SadecePesinCalisir);

// The print: its design, its title and its data set.
inline const QString RaporDosyasi = QStringLiteral("Risk Analiz Raporu");
inline const QString RaporBasligi = QStringLiteral("RİSK ANALİZ RAPORU");
inline const QString RaporVeriSetiAdi = QStringLiteral("Risk Analizi");

} // namespace CariRiskAnalizi
