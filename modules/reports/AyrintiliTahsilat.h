#pragma once
// The detailed collection list: the open documents of one current account, limited to ranges of
// document and due dates, with the days from the calculation date, the interest on each and the
// average due dates of all items, of those past due and of those not yet due.
#include "modules/reports/AcikKalemler.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace AyrintiliTahsilat {

struct TKosullar {
    QString CariKodu;
    int HesapTipi = 0;
    bool Kapananlar = false;
    TDateTime Tarih1, Tarih2, Vade1, Vade2; // an empty date: no limit
    TDateTime HesapTarihi;                  // empty: today
    Currency YillikFaizOrani;
    int YillikGunSayisi = 365;
    bool SadeceGecmis = true; // interest only on items past due
};

struct TSatir : AcikKalemler::TAcikKalem {
    bool GunVar = false; // null without a due date
    int GUN_SAYISI = 0;  // due date less the calculation date for open items, 0 for closed ones
    Currency FAIZ, BAKIYE;
};

// An average over a set of rows: the amount-weighted due date (0: none), its days from the
// calculation date (halves to even) and the amount.
struct TOzet {
    double Vade = 0;
    int Gun = 0;
    Currency Tutar;
};
TOzet Ozet(const std::vector<TSatir>& Satirlar, TDateTime HesapTarihi,
           const std::function<bool(const TSatir&)>& Dahil = {});

struct TSonuc {
    std::vector<TSatir> Satirlar;
    bool KapanmamisKayitVar = false;
    TOzet Genel, Gecmis, Gelmemis;
};

// Days and interest of the rows and their running balance.
void Hesapla(std::vector<TSatir>& Satirlar, const TKosullar& K);
TSonuc Listele(fb::Database& Db, const TKosullar& K);

// "05 Mart 2026 Perşembe"; empty for an empty date.
QString UzunTarihMetni(TDateTime Tarih);

} // namespace AyrintiliTahsilat
