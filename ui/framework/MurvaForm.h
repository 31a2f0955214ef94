#pragma once
// The form command component: what a dialog-style form carries to take part in the program's
// commands (one command object per command kind), the change notices the project component
// broadcasts, the unsaved-changes check over the form's editors, the quick help and the clickable
// tips shown as balloons. At most one per form; the first one on a form is the one that counts.
#include "ui/controls/vxDugme.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/RichEtiketBalon.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

namespace MurvaExpress {

class TvxBazVeriBaglantisi;

class TMusavirForm;
class TMurvaForm;

using TKullanilanKomutlar = Set<TKullanilanKomut, 64>;
enum TMurvaFormTipi { tftNormal, tftCalismaEkrani, tftUsteAcilanEkran, tftUsteAcilanBanner };

// A clickable tip: the link name a click reports, and the balloon it opens.
class TMurvaFormIpucu {
public:
    QString Baglanti;
    QString Baslik;
    QStringList Ipucu; // RTF or plain
    bool ModalForm = false;
    QPointer<QWidget> Kontrol;
    TNesneBalonPozisyonu BalonPozisyonu = nbpOrta;
    int KoordinatX = 0, KoordinatY = 0;
    void Assign(const TMurvaFormIpucu& Kaynak) { *this = Kaynak; }
};

class TMurvaFormIpuclari {
public:
    TMurvaFormIpucu* Add();
    TMurvaFormIpucu* Insert(int Sira);
    TMurvaFormIpucu* Items(int Sira) const { return fOgeler.at(size_t(Sira)).get(); }
    int Count() const { return int(fOgeler.size()); }
    void Clear() { fOgeler.clear(); }

private:
    std::vector<std::unique_ptr<TMurvaFormIpucu>> fOgeler;
};

// It is also the command set that the kit's command buttons (TvxDugme) run on the form.
class TMurvaForm : public QObject, public TIslemFormu, public TMurvaFormKomutlari {
    Q_OBJECT
public:
    // Owner: the form. It hooks the form's showing; the first baseline of the change check is
    // taken at FormOlusturuldu, or at the form's first show when the form did not call it.
    explicit TMurvaForm(QWidget* Form);
    ~TMurvaForm() override;

    QWidget* Form() const override { return fForm; }
    QString FormBasligi() const;
    void SetFormBasligi(const QString& Baslik);
    TIslemler* Islemler() const { return fIslemler; }
    TOlaylar Olaylar;
    TOlaylardaDegisiklikKontrolu OlaylardaDegisiklikKontrolu;
    TOtomatikHazirla OtomatikHazirla;
    TMurvaFormTipi FormTipi() const { return fFormTipi; }
    void SetFormTipi(TMurvaFormTipi Tip);
    QStringList HizliYardim;
    bool IpucuOtomatikYukle = true;
    TMurvaFormIpuclari Ipuclari;
    QString KayitGunluguIslemCinsi() const;
    void SetKayitGunluguIslemCinsi(const QString& Cins);
    // The record link the form's commands reach: new, open, save and delete run on it when the
    // command object has no work of its own, and the change check follows its bindings.
    QPointer<TvxBazVeriBaglantisi> VeriBaglantisi;
    // The screen whose rights the commands go by; empty: the form's class name.
    QString YetkiEkranAdi;
    QWidget* OzelPanel() const { return fOzelPanel; }
    void SetOzelPanel(QWidget* Panel);
    bool EkranDegisiklikKontrolu = false;
    // The record was opened to be looked at: save, delete and edit are refused.
    bool GoruntulemeModundaAcildi = false;
    QPointer<QWidget> SonAktifKontrol;
    // Containers (forms, frames, panels) left out of the change check.
    QList<QPointer<QWidget>> DegisiklikKontrolundeIstisnalar;
    int fKayitID = 0;

    QString DefaultRaporSablonu() const { return fDefaultRaporSablonu; }
    void SetDefaultRaporSablonu(const QString& Sablon);
    QString RaporSablonu() const { return fRaporSablonu; }
    bool DefaultRaporuOtomatikAlma() const { return fDefaultRaporuOtomatikAlma; }
    void Assign(const TMurvaForm& Kaynak) { OtomatikHazirla = Kaynak.OtomatikHazirla; }

    // ---- commands ----
#define KV_X(ad) void ad();
    KV_ISLEMLER(KV_X)
#undef KV_X
    void KomutCalistir(TKullanilanKomut Komut);
    TKullanilanKomutlar KullanilanKomutlar() const;
    TKullanilanKomutlar GorunenKomutlar() const;
    bool KomutGizli(int Komut) const;

    // ---- the change check ----
    bool Degistirildi() const override;
    void DegistirildiAyarla(bool Deger) override;
    void SetDegistirildi(bool Deger) {
        DegistirildiAyarla(Deger);
    }
    bool DegisiklikKontroluAcik() const override {
        return EkranDegisiklikKontrolu;
    }
    QString KayitGunluguIslemTuru() const override {
        return KayitGunluguIslemCinsi();
    }
    // The fingerprint of a container's editors (the form's, from the form down).
    QString DegisiklikIziAl(QWidget* Kap) const;
    // The form's construction is complete: the first baseline.
    void FormOlusturuldu();

    // ---- notices ----
    void FirmaDegisti();
    void DonemDegisti();
    void YilDegisti();
    void PersonelDegisti();
    void YazarKasaDegisti();
    void SubeListesiDegisti();
    void AyarlarDegisti();
    void RaporSablonuDegisti();
    void RaporuHazirla();
    // The changes waiting for the form's next show.
    bool FirmaDegisikligiBekliyor() const {
        return fFirmaDegisti;
    }
    bool AyarDegisikligiBekliyor() const {
        return fAyarlarDegisti;
    }
    bool SubeDegisikligiBekliyor() const {
        return fSubeListesiDegisti;
    }

    void AlanlariBosalt();
    void GridleriBosalt();
    void IpucuYukle();
    void IpucuTiklandi(const QString& Baglanti);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TMusavirForm* Musavir() const;
    bool KomutaIzinVar(TKullanilanKomut Komut) const;
    void DegisiklikTepkisiniUygula(TMurvaFormOlayDegisiklikTepkisi Tepki);
    bool Gorunuyor() const;
    void FirmaDegisikliginiUygula();
    void PersonelDegisikliginiUygula();
    void YazarKasaDegisikliginiUygula();
    void SubeListesiDegisikliginiUygula();
    void AyarDegisikliginiUygula();
    void FormGosterimKancasi();
    void IzEkle(QWidget* Kap, QString& Iz) const;

    QPointer<QWidget> fForm;
    TIslemler* fIslemler;
    TMurvaFormTipi fFormTipi = tftNormal;
    QString fKayitGunluguIslemCinsi;
    QPointer<QWidget> fOzelPanel;
    QString fDefaultRaporSablonu, fRaporSablonu;
    bool fDefaultRaporuOtomatikAlma = false;
    bool fDegistirildi = false;
    QString fDegistirilenMetin;
    bool fIlkIzAlindi = false;
    bool fIzAtlandi = false; // the last trace was not taken (the record link watches instead)
    bool fFirmaDegisti = false, fPersonelDegisti = false, fAyarlarDegisti = false,
         fSubeListesiDegisti = false, fYazarKasaDegisti = false;
};

// The live form components in creation order, and the first one of a form.
const QList<TMurvaForm*>& MurvaFormlari();
TMurvaForm* FormunMurvaFormu(const QWidget* Form);

// A control's value as text: a check box "0"/"1", a combo box or memo its text, another editor
// its value as text, any other control its text; empty for anything else.
QString KontrolDegeriMetin(const QWidget* Kontrol);

// Replaces RTF colour entries of the quick help: each line "r1,g1,b1,r2,g2,b2" (commas or
// semicolons) replaces "\redR1\greenG1\blueB1;" by the second colour; other lines are skipped.
// Only the first 1000 characters of a text of 1000 characters or more are searched.
QString HizliYardimRenkleriniDegistir(const QString& Metin, const QStringList& Renkler);

} // namespace MurvaExpress
