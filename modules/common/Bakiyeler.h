#pragma once
// Balances and period totals over the movement rows: bank, current-account and cash balances
// carried into a period and moved within it, a stock's quantities, average and last prices and
// cost of goods sold, income, expense and VAT totals, open cheques and notes, the parts of a
// current account's credit risk and its yearly purchase and sales figures. Every figure is one
// aggregate query; deleted documents (kind 66) never count, and for balances neither do the rows
// of integrated documents. A date of 0 sets no bound.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>

namespace fb {
class Database;
}

namespace OrtakIslemler {

struct TDevirBakiyeBilgisi {
    Currency DevirBakiye, BorcToplami, AlacakToplami, Bakiye;
    Currency DevirBakiyeDoviz, BorcToplamiDoviz, AlacakToplamiDoviz, BakiyeDoviz;
};

struct TStokEnvanterAnalizBilgisi {
    double GirenMiktar = 0, CikanMiktar = 0, BorcToplami = 0, AlacakToplami = 0, SatilanMalMaliyeti = 0;
    double OrtalamaAlis = 0, OrtalamaAlisDoviz = 0, OrtalamaSatis = 0, OrtalamaSatisDoviz = 0,
           KalanMiktar = 0;
    double DevirTutari = 0, DevirTutariDoviz = 0, DevirMiktari = 0, DevirBirimMaliyet = 0,
           DevirBirimMaliyetDoviz = 0;
    double SonAlisFiyati = 0, SonAlisFiyatiDoviz = 0, SonSatisFiyati = 0, SonSatisFiyatiDoviz = 0;
    double EnYuksekAlisFiyati = 0, EnYuksekAlisFiyatiDoviz = 0, EnYuksekSatisFiyati = 0,
           EnYuksekSatisFiyatiDoviz = 0;
    double EnDusukAlisFiyati = 0, EnDusukAlisFiyatiDoviz = 0, EnDusukSatisFiyati = 0,
           EnDusukSatisFiyatiDoviz = 0;
};

struct TDonemToplami {
    Currency Tutar, TutarDoviz;
};
struct TKdvDonemToplamlari {
    Currency AlisFaturaKdv, GiderFaturaKdv, GelirFaturaKdv, SatisFaturaKdv;
};
struct TAlisSatisToplami {
    Currency Tutar, Kdv;
};

constexpr int ikSilindi = 66;

// An empty code: every account; HesapTipi -1: every account kind.
void BankaDevirBakiyesi(fb::Database& Db, const QString& BankaKodu, int HesapTipi, TDevirBakiyeBilgisi& Sonuc,
                        TDateTime Tarih1, TDateTime Tarih2);
void CariDevirBakiyesi(fb::Database& Db, const QString& CariKodu, int HesapTipi, TDevirBakiyeBilgisi& Sonuc,
                       TDateTime Tarih1, TDateTime Tarih2);
void KasaDevirBakiyesi(fb::Database& Db, const QString& KasaKodu, TDevirBakiyeBilgisi& Sonuc,
                       TDateTime Tarih1, TDateTime Tarih2);

void StokEnvanterAnalizi(fb::Database& Db, const QString& StokKodu, uint8_t Devir, uint8_t DonemIci,
                         TDateTime Tarih1, TDateTime Tarih2, uint8_t SonAlis, uint8_t EnYuksekAlis,
                         uint8_t EnDusukAlis, uint8_t SonSatis, uint8_t EnYuksekSatis, uint8_t EnDusukSatis,
                         TStokEnvanterAnalizBilgisi& Sonuc);

void GelirDonemToplami(fb::Database& Db, const QString& GelirKodu, TDonemToplami& Sonuc, TDateTime Tarih1,
                       TDateTime Tarih2);
void GiderDonemToplami(fb::Database& Db, const QString& GiderKodu, TDonemToplami& Sonuc, TDateTime Tarih1,
                       TDateTime Tarih2);
void KdvDonemToplamlari(fb::Database& Db, TKdvDonemToplamlari& Sonuc, TDateTime Tarih1, TDateTime Tarih2);

// Each code empty and each number -1: no filter.
Currency KambiyoToplami(fb::Database& Db, const QString& CariKodu, const QString& BankaKodu,
                        const QString& CiroKodu, const QString& IadeKodu, int KambiyoTuru, int Durumu,
                        TDateTime Tarih1, TDateTime Tarih2, Currency& Sonuc);

// 0 the account's balance, 1 open sales dispatch notes, 2 open purchase and sales-return dispatch
// notes, 3 open received orders, 4 open given orders; any other kind 0.
Currency CariRiskTutari(fb::Database& Db, int Tur, const QString& CariKodu, Currency& Sonuc);

// The account's whole risk as its card's risk tab counts it on Bugun: the open balance, the
// received cheques and notes still at risk (in the portfolio, at the bank, as guarantee, endorsed
// and not yet due, bounced or protested, at the lawyer) and the sales dispatch notes and received
// orders not yet invoiced.
Currency CariToplamRiski(fb::Database& Db, const QString& CariKodu, TDateTime Bugun);

// The working year's figure of the account by kind 0-14 (14: cost of goods sold to it at each
// stock's last purchase price).
void CariAlisSatisToplamlari(fb::Database& Db, int Tur, const QString& CariKodu, TAlisSatisToplami& Sonuc);

} // namespace OrtakIslemler
