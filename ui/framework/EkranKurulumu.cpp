#include "ui/framework/EkranKurulumu.h"
#include "platform/report/ui/Designer.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/Form_ExpressMesaj.h"
#include "ui/framework/Form_IslemMesaji.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaFrames.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriMesajlariArayuzu.h"
#include "core/schema/VeriTasarimi.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

class TProgramEkrani final : public Kitaplik::TEkranArayuzu,
                             public MurvaDB::TKayitIslemleriArayuzu,
                             public VeriTasarimi::TVeriMesajlariArayuzu {
public:
    void DuzMesaj(const QString& Metin) override {
        QMessageBox kutu(QMessageBox::NoIcon, QString(), Metin, QMessageBox::Ok);
        kutu.exec();
    }
    // The warning box is the program's message box once the main window is there.
    void UyariKutusu(const QString& Metin, const QString& Baslik) override {
        if (AnaPencere())
            Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1,
                                                    {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        else
            DuzMesaj(Metin);
    }
    QPointer<TIslemMesaji> Acilir;

    TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                                 const TMesajDugmeleri& Dugmeler, TMesajDugmesi AktifDugme,
                                 const QStringList* Detaylar) override {
        return ::MesajPenceresi(Mesaj, Baslik, Resim, Dugmeler, AktifDugme, Detaylar);
    }
    void KumSaati(bool Ac, const QString& Aciklama, bool AltIslemlerIptal) override {
        MurvaExpress::KumSaatiDegistir(Ac, Aciklama, AltIslemlerIptal);
    }
    void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) override {
        if (TAnaPencereArayuzu* a = AnaPencere()) a->IslemDurumuBaslat(Marquee, MesajIsle, Kilitle, Maksimum);
    }
    void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) override {
        if (TAnaPencereArayuzu* a = AnaPencere()) a->IslemDurumuIlerlet(MesajIsle, Metin, Konum);
    }
    void IslemDurumuMetni(const QString& Metin) override {
        if (TAnaPencereArayuzu* a = AnaPencere()) a->IslemDurumuMetni(Metin);
    }
    void IslemDurumuBitir() override {
        if (TAnaPencereArayuzu* a = AnaPencere()) a->IslemDurumuBitir();
    }
    void IslemMesajiGoster(TIslemMesajituru Tur, const QString& Metin, int32_t Milisaniye) override {
        if (Acilir) Acilir->Goster(Tur, Metin, Milisaniye);
    }

    // The plain Qt editors of a form; the bound editors clear themselves through their binding.
    void FormuTemizle(QObject* Form) override {
        if (!Form) return;
        for (QLineEdit* e : Form->findChildren<QLineEdit*>())
            e->clear();
        for (QPlainTextEdit* e : Form->findChildren<QPlainTextEdit*>())
            e->clear();
        for (QTextEdit* e : Form->findChildren<QTextEdit*>())
            if (!e->isReadOnly()) e->clear();
    }
    void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& Alicilar) override {
        FrxPreview::PostaAlicilariTemizle();
        for (const Kitaplik::TPostaAlicisi& a : Alicilar)
            FrxPreview::PostaAlicisiEkle(a.EPosta, a.AdiSoyadi, a.FirmaUnvani);
    }
    void FormuModalGoster(QObject* Form) override {
        if (auto* d = qobject_cast<QDialog*>(Form)) {
            d->exec();
        } else if (auto* w = qobject_cast<QWidget*>(Form)) {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
    }
    // A plain editor holds its text itself; nothing waits to be posted.
    void AktifEditoruKaydet() override {}
};

// A screen's print goes through the preview; the designer is the program's own.
class TProgramBaskisi final : public TBaskiHizmetleriArayuzu {
public:
    void FrameYazdir(TFrameKontrol* FrameKontrol, TFrameRaporYazdirmaTuru Tur) override {
        FrxPreview::FrameYazdirmaKancasi(FrameKontrol, Tur);
    }
    bool TasarimciVar() override { return true; }
    bool Tasarla(report::Report& Rapor, const QString& Dosya) override {
        if (!Dosya.isEmpty()) Rapor.FileName = Dosya;
        return report::designReport(Rapor, QApplication::activeWindow());
    }
};

TProgramBaskisi& Baski() {
    static TProgramBaskisi b;
    return b;
}

TProgramEkrani& Ekran() {
    static TProgramEkrani e;
    return e;
}

} // namespace

void EkranArayuzleriniKur(TIslemMesaji* IslemMesaji) {
    Ekran().Acilir = IslemMesaji;
    Kitaplik::EkranArayuzunuAyarla(&Ekran());
    MurvaDB::KayitIslemleriArayuzunuAyarla(&Ekran());
    VeriTasarimi::VeriMesajlariAyarla(&Ekran());
    // Printing: the screens' print hook and the visual designer behind "edit design".
    BaskiHizmetleriAyarla(&Baski());
}

void EkranArayuzleriniKaldir() {
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr);
    if (&VeriTasarimi::VeriMesajlari() == &Ekran()) VeriTasarimi::VeriMesajlariAyarla(nullptr);
    if (&BaskiHizmetleri() == &Baski()) BaskiHizmetleriAyarla(nullptr);
    Ekran().Acilir = nullptr;
}
