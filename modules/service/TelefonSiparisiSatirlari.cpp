#include "modules/service/TelefonSiparisiSatirlari.h"

#include "core/lib/Donusumler.h"

namespace TelefonSiparisiSatirlari {

namespace {

Currency R2(double x) {
    return Donusumler::TutarYuvarlaCurrency(Extended(x));
}
double D(Currency c) {
    return c.toDouble();
}
double Bolen(double x) {
    return x == 0 ? 1.0 : x;
}
double Kur(const TSiparisSatiri& s) {
    return Bolen(s.DovizKuru);
}

// One side's cells of a line.
struct TTaraf {
    double* Fiyat;
    Currency *Tutar, *IskTutar, *AraToplam, *KdvTutar, *KdvTevkifat, *OtvTutar, *OzelIslem, *Stopaj,
        *GenelToplam;
};
TTaraf Yerel(TSiparisSatiri& s) {
    return {&s.Fiyat,       &s.Tutar,    &s.IskTutar,  &s.AraToplam, &s.KdvTutar,
            &s.KdvTevkifat, &s.OtvTutar, &s.OzelIslem, &s.Stopaj,    &s.GenelToplam};
}
TTaraf Doviz(TSiparisSatiri& s) {
    return {&s.DovizFiyat,       &s.DovizTutar,    &s.DovizIskTutar,  &s.DovizAraToplam, &s.DovizKdvTutar,
            &s.DovizKdvTevkifat, &s.DovizOtvTutar, &s.DovizOzelIslem, &s.DovizStopaj,    &s.DovizGenelToplam};
}

void Iskonto(const TSiparisSatiri& s, const TTaraf& t) {
    double kalan = D(*t.Tutar);
    double toplam = 0;
    for (double oran : s.IskOran) {
        if (oran == 0) continue;
        const double isk = D(R2(oran * kalan / 100));
        kalan -= isk;
        toplam += isk;
    }
    *t.IskTutar = R2(toplam);
}
void AraToplam(const TTaraf& t) {
    *t.AraToplam = R2(D(*t.Tutar) - D(*t.IskTutar));
}
void Otv(const TSiparisSatiri& s, const TTaraf& t) {
    *t.OtvTutar = R2(s.OtvOran * D(*t.AraToplam) / 100);
}
void Kdv(const TSiparisSatiri& s, const TTaraf& t) {
    *t.KdvTutar = R2(s.KdvOran * (D(*t.AraToplam) + D(*t.OtvTutar)) / 100);
}
void StopajHesapla(const TSiparisSatiri& s, const TTaraf& t) {
    *t.Stopaj = R2(s.StopajOran * D(*t.AraToplam) / 100);
}
void Genel(const TTaraf& t) {
    *t.GenelToplam = R2(D(*t.AraToplam) + D(*t.KdvTutar) + D(*t.OtvTutar) + D(*t.OzelIslem) -
                        D(*t.KdvTevkifat) - D(*t.Stopaj));
}
// A, Ö, K, S, G.
void Vergiler(const TSiparisSatiri& s, const TTaraf& t) {
    AraToplam(t);
    Otv(s, t);
    Kdv(s, t);
    StopajHesapla(s, t);
    Genel(t);
}
void Q1(TSiparisSatiri& s) {
    if (s.Miktar <= 0) s.Miktar = 1;
}
void IlkOranaYaz(TSiparisSatiri& s, Currency Isk, Currency Tutar) {
    s.IskOran[0] = D(Isk) / Bolen(D(Tutar)) * 100;
    s.IskOran[1] = s.IskOran[2] = s.IskOran[3] = 0;
}

} // namespace

void YereldenDovize(TSiparisSatiri& s) {
    const double r = Kur(s);
    s.DovizFiyat = s.Fiyat / r;
    const TTaraf y = Yerel(s), d = Doviz(s);
    for (auto [yu, du] : {std::pair{y.Tutar, d.Tutar},
                          {y.IskTutar, d.IskTutar},
                          {y.AraToplam, d.AraToplam},
                          {y.OtvTutar, d.OtvTutar},
                          {y.KdvTevkifat, d.KdvTevkifat},
                          {y.Stopaj, d.Stopaj},
                          {y.OzelIslem, d.OzelIslem},
                          {y.KdvTutar, d.KdvTutar},
                          {y.GenelToplam, d.GenelToplam}})
        *du = R2(D(*yu) / r);
}

void DovizdenYerele(TSiparisSatiri& s) {
    const double r = Kur(s);
    s.Fiyat = s.DovizFiyat * r;
    const TTaraf y = Yerel(s), d = Doviz(s);
    for (auto [yu, du] : {std::pair{y.Tutar, d.Tutar},
                          {y.IskTutar, d.IskTutar},
                          {y.AraToplam, d.AraToplam},
                          {y.OtvTutar, d.OtvTutar},
                          {y.KdvTevkifat, d.KdvTevkifat},
                          {y.Stopaj, d.Stopaj},
                          {y.OzelIslem, d.OzelIslem},
                          {y.KdvTutar, d.KdvTutar},
                          {y.GenelToplam, d.GenelToplam}})
        *yu = R2(D(*du) * r);
}

double FiyataGeriDon(Currency Odenecek, double KdvOran, double IlkIskontoOran, double Miktar) {
    const double p = D(Odenecek);
    const double v = KdvOran <= 0 ? 0.0 : D(R2(p - p / (1 + KdvOran / 100)));
    const double net = D(R2(p - v));
    const double a = IlkIskontoOran <= 0 ? 0.0 : D(R2(net / Bolen(1 - IlkIskontoOran / 100) - net));
    return D(R2((net + a) / Bolen(Miktar)));
}

void SiparisSatirHesapla(TSiparisSatiri& s, TSatirSutunu Sutun, bool DovizBelge) {
    const TTaraf y = Yerel(s), d = Doviz(s);
    // The discounts of both sides, then the taxes of the side that was typed, then the other side from it.
    const auto yereldenHepsi = [&] {
        Iskonto(s, y);
        Iskonto(s, d);
        Vergiler(s, y);
        YereldenDovize(s);
    };
    const auto dovizdenHepsi = [&] {
        Iskonto(s, y);
        Iskonto(s, d);
        Vergiler(s, d);
        DovizdenYerele(s);
    };
    switch (Sutun) {
    case sMiktar:
        if (DovizBelge) {
            s.DovizTutar = R2(s.DovizFiyat * s.Miktar);
            dovizdenHepsi();
        } else {
            s.Tutar = R2(s.Fiyat * s.Miktar);
            yereldenHepsi();
        }
        return;
    case sFiyat:
        Q1(s);
        s.Tutar = R2(s.Fiyat * s.Miktar);
        yereldenHepsi();
        return;
    case sTutar:
        Q1(s);
        s.Fiyat = D(R2(D(s.Tutar) / s.Miktar));
        yereldenHepsi();
        return;
    case sIskOran1:
    case sIskOran2:
    case sIskOran3:
    case sIskOran4:
        yereldenHepsi();
        return;
    case sIskTutar:
        IlkOranaYaz(s, s.IskTutar, s.Tutar);
        Vergiler(s, y);
        YereldenDovize(s);
        return;
    case sOtvOran:
        Otv(s, y);
        Kdv(s, y);
        Genel(y);
        YereldenDovize(s);
        return;
    case sOtvTutar:
        s.OtvOran = D(s.OtvTutar) / Bolen(D(s.AraToplam)) * 100;
        Kdv(s, y);
        Genel(y);
        YereldenDovize(s);
        return;
    case sStopajOran:
        StopajHesapla(s, y);
        Genel(y);
        YereldenDovize(s);
        return;
    case sStopaj:
        s.StopajOran = D(s.Stopaj) / Bolen(D(s.AraToplam)) * 100;
        Kdv(s, y);
        Genel(y);
        YereldenDovize(s);
        return;
    case sKdvTutar:
    case sOzelIslem:
        Genel(y);
        YereldenDovize(s);
        return;
    case sGenelToplam: {
        Q1(s);
        s.Fiyat = FiyataGeriDon(s.GenelToplam, s.KdvOran, s.IskOran[0], s.Miktar);
        s.Tutar = R2(s.Fiyat * s.Miktar);
        Iskonto(s, y);
        Iskonto(s, d);
        // The typed payable amount stays.
        AraToplam(y);
        Otv(s, y);
        Kdv(s, y);
        StopajHesapla(s, y);
        YereldenDovize(s);
        return;
    }
    case sDovizFiyat:
        Q1(s);
        s.DovizTutar = R2(s.DovizFiyat * s.Miktar);
        dovizdenHepsi();
        return;
    case sDovizTutar:
        Q1(s);
        s.DovizFiyat = D(R2(D(s.DovizTutar) / s.Miktar));
        dovizdenHepsi();
        return;
    case sDovizIskTutar:
        IlkOranaYaz(s, s.DovizIskTutar, s.DovizTutar);
        Vergiler(s, d);
        DovizdenYerele(s);
        return;
    case sDovizOtvTutar:
        s.OtvOran = D(s.DovizOtvTutar) / Bolen(D(s.DovizAraToplam)) * 100;
        Kdv(s, d);
        Genel(d);
        DovizdenYerele(s);
        return;
    case sDovizStopaj:
        s.StopajOran = D(s.DovizStopaj) / Bolen(D(s.DovizAraToplam)) * 100;
        Kdv(s, d);
        Genel(d);
        DovizdenYerele(s);
        return;
    case sDovizKdvTutar:
    case sDovizOzelIslem:
        Genel(d);
        DovizdenYerele(s);
        return;
    case sDovizGenelToplam:
        Q1(s);
        s.DovizFiyat = FiyataGeriDon(s.DovizGenelToplam, s.KdvOran, s.IskOran[0], s.Miktar);
        s.DovizTutar = R2(s.DovizFiyat * s.Miktar);
        Iskonto(s, y);
        Iskonto(s, d);
        AraToplam(d);
        Otv(s, d);
        Kdv(s, d);
        StopajHesapla(s, d);
        DovizdenYerele(s);
        return;
    case sDiger:
        return;
    }
}

void StokSatiraYaz(TSiparisSatiri& s, const TStokBilgisi& Stok, bool DovizBelge) {
    s.StokKodu = Stok.Kodu;
    s.KdvOran = Stok.SatisKdvOran;
    s.StokAdi = Stok.Adi;
    s.Birim = Stok.Birim;
    s.Miktar = 1;
    if (Stok.KdvDahil) {
        const double bolen = 1 + Stok.SatisKdvOran / 100;
        s.Fiyat = Stok.PerakendeFiyat / bolen;
        s.DovizFiyat = Stok.PerakendeFiyatDoviz / bolen;
    } else {
        s.Fiyat = Stok.PerakendeFiyat;
        s.DovizFiyat = Stok.PerakendeFiyatDoviz;
    }
    SiparisSatirHesapla(s, sMiktar, DovizBelge);
}

void DiyalogSatiriniTamamla(TSiparisSatiri& s) {
    YereldenDovize(s);
}

QString BirlestirmeAnahtari(const TSiparisSatiri& s) {
    const auto sayi = [](double x) { return QString::number(x, 'g', 15); };
    const auto secenek = [](const std::optional<int>& x) { return x ? QString::number(*x) : QString(); };
    // The parts are separated by a character no typed text holds, so "AB"+"C" and "A"+"BC" differ.
    const QChar ayrac(u'\x1f');
    return QStringList{s.StokKodu,
                       s.StokAdi,
                       s.Aciklama,
                       s.Depo,
                       sayi(s.Fiyat),
                       sayi(s.IskOran[0]),
                       sayi(s.KdvOran),
                       secenek(s.OrjinalBelge),
                       secenek(s.DovizCinsi),
                       sayi(s.DovizFiyat)}
        .join(ayrac);
}

void SatirlariBirlestir(std::vector<TSiparisSatiri>& Satirlar) {
    for (int i = int(Satirlar.size()) - 1; i > 0; --i) {
        const QString anahtar = BirlestirmeAnahtari(Satirlar[size_t(i)]);
        for (int j = i - 1; j >= 0; --j) {
            TSiparisSatiri& h = Satirlar[size_t(j)];
            if (BirlestirmeAnahtari(h) != anahtar) continue;
            const TSiparisSatiri& s = Satirlar[size_t(i)];
            h.Miktar += s.Miktar;
            for (Currency TSiparisSatiri::*a :
                 {&TSiparisSatiri::Tutar, &TSiparisSatiri::IskTutar, &TSiparisSatiri::AraToplam,
                  &TSiparisSatiri::KdvTutar, &TSiparisSatiri::KdvTevkifat, &TSiparisSatiri::OtvTutar,
                  &TSiparisSatiri::OzelIslem, &TSiparisSatiri::Stopaj, &TSiparisSatiri::GenelToplam,
                  &TSiparisSatiri::DovizTutar, &TSiparisSatiri::DovizIskTutar,
                  &TSiparisSatiri::DovizAraToplam, &TSiparisSatiri::DovizKdvTutar,
                  &TSiparisSatiri::DovizKdvTevkifat, &TSiparisSatiri::DovizOtvTutar,
                  &TSiparisSatiri::DovizOzelIslem, &TSiparisSatiri::DovizStopaj,
                  &TSiparisSatiri::DovizGenelToplam})
                h.*a += s.*a;
            Satirlar.erase(Satirlar.begin() + i);
            break;
        }
    }
}

TSiparisToplamlari Toplamlar(const std::vector<TSiparisSatiri>& Satirlar) {
    TSiparisToplamlari t;
    for (const TSiparisSatiri& s : Satirlar) {
        t.Tutar += s.Tutar;
        t.IskTutar += s.IskTutar;
        t.AraToplam += s.AraToplam;
        t.KdvTutar += s.KdvTutar;
        t.OtvTutar += s.OtvTutar;
        t.Stopaj += s.Stopaj;
        t.KdvTevkifat += s.KdvTevkifat;
        t.OzelIslem += s.OzelIslem;
        t.GenelToplam += s.GenelToplam;
        t.DovizTutar += s.DovizTutar;
        t.DovizIskTutar += s.DovizIskTutar;
        t.DovizAraToplam += s.DovizAraToplam;
        t.DovizKdvTutar += s.DovizKdvTutar;
        t.DovizOtvTutar += s.DovizOtvTutar;
        t.DovizStopaj += s.DovizStopaj;
        t.DovizKdvTevkifat += s.DovizKdvTevkifat;
        t.DovizOzelIslem += s.DovizOzelIslem;
        t.DovizGenelToplam += s.DovizGenelToplam;
    }
    return t;
}

bool TelefonNumarasiMi(const QString& Metin) {
    if (Metin.size() != 10) return false;
    for (QChar c : Metin)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace TelefonSiparisiSatirlari
