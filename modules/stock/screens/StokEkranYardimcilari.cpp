#include "modules/stock/screens/StokEkranYardimcilari.h"

#include "core/db/KitaplikFinans.h"
#include "modules/common/ListeDolduruculari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"

namespace StokEkranlari {

namespace {

class TKutuListesi final : public OrtakIslemler::IResimliListe {
public:
    explicit TKutuListesi(TcxImageComboBox* Kutu) : fKutu(Kutu) {}
    void OgeleriTemizle() override {
        fKutu->Properties()->Items.clear();
        fKutu->Properties()->Add(QString(), Variant(QString()));
    }
    void OgeEkle(const Variant& Deger, const QString& Aciklama, int Resim) override {
        fKutu->Properties()->Add(Aciklama, Deger, Resim);
    }

private:
    TcxImageComboBox* fKutu;
};

} // namespace

bool GrupSec(TcxCustomTextEdit* Editor, TGrupTuru Tur) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slGrup;
    istek.AltTur = int(Tur);
    istek.AramaMetni = Editor->EditText().trimmed();
    QString kod;
    if (!KodGirisi::SecimListesiAc(istek, kod)) return false;
    Editor->SetEditValue(Variant(kod));
    return true;
}

bool GrupVar(TGrupTuru Tur, const QString& Kod) {
    if (Kod.trimmed().isEmpty()) return true;
    Kitaplik::TGrupKaydi k;
    return Kitaplik::GrupKaydiOku(Variant(Kod.trimmed()), 1, Tur, k);
}

void OtvListesiDoldur(TcxImageComboBox* Kutu) {
    TKutuListesi l(Kutu);
    l.OgeleriTemizle();
    OrtakIslemler::OtvListeleriniDoldur(&l);
}

void TevkifatListesiDoldur(TcxImageComboBox* Kutu) {
    TKutuListesi l(Kutu);
    l.OgeleriTemizle();
    OrtakIslemler::TevkifatListesiDoldur(&l);
}

} // namespace StokEkranlari
