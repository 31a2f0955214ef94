#include "ui/controls/vxDugme.h"

void FormKomutunuCalistir(TMurvaFormKomutlari& F, TvxDugmeIslem Islem) {
    switch (Islem) {
    case diYok:
        return;
    case diHazirla:
        return F.Hazirla();
    case diYeni:
        return F.Yeni();
    case diKaydet:
        return F.Kayit();
    case diFarkliKaydet:
        return F.FarkliKayit();
    case diEkle:
        return F.Ekle();
    case diDuzenle:
        return F.Duzenle();
    case diCikart:
        return F.Cikart();
    case diEntegre:
        return F.Entegre();
    case diSil:
        return F.Sil();
    case diTumunuSil:
        return F.TumunuSil();
    case diYazdir:
        return F.Yazdir();
    case diInterneteGonder:
        return F.InterneteGonder();
    case diGonder:
        return F.Gonder();
    case diOnIzleme:
        return F.OnIzleme();
    case diBul:
        return F.Bul();
    case diSonrakiniBul:
        return F.SonrakiniBul();
    case diDovizKuru:
        return F.DovizKuru();
    case diGuvenlik:
        return F.Guvenlik();
    case diDosyalar:
        return F.Dosyalar();
    case diAyrintilar:
        return F.Detaylar();
    case diEntegreTanimlari:
        return F.EntegreAyarlari();
    case diTanimlar:
        return F.Oranlar();
    case diKapat:
        return F.Kapat();
    }
}

TvxDugme::TvxDugme(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &TvxDugme::Click);
}

TMurvaFormKomutlari* TvxDugme::MurvaForm() const {
    return fCanli.expired() ? nullptr : fMurvaForm;
}

void TvxDugme::SetMurvaForm(TMurvaFormKomutlari* Value) {
    fMurvaForm = Value;
    fCanli = Value ? Value->Canli() : std::weak_ptr<int>();
}

void TvxDugme::Click() {
    if (OnClick) OnClick(this);
    if (TMurvaFormKomutlari* f = MurvaForm()) FormKomutunuCalistir(*f, Islem);
}
