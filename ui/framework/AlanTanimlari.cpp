#include "ui/framework/AlanTanimlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Exception.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/VxDateEdit.h"

namespace MurvaExpress {

namespace {

QString Metin(const char16_t* s) {
    return s ? QString::fromUtf16(s) : QString();
}

// "Depo Kodu :" names the field "Depo Kodu" in messages.
QString YalinBaslik(const QString& Baslik) {
    QString b = Baslik.trimmed();
    if (b.endsWith(u':')) b.chop(1);
    return b.trimmed();
}

TcxCustomEdit* EditorYap(const TAlanTanimi& t, const VeriTasarimi::TFirebirdFieldDef* f, QWidget* Sahip) {
    const bool buyuk = t.Bayraklar & abBuyukHarf;
    const int uzunluk = t.Uzunluk > 0 ? t.Uzunluk : (f ? f->Size : 0);
    switch (t.Tur) {
    case aeMetin: {
        auto* e = new TvxTextEdit(Sahip);
        if (buyuk) e->KarakterTipi = ktBuyuk;
        if (f && (f->DataType == VeriTasarimi::fbtString || f->DataType == VeriTasarimi::fbtWideString))
            e->Properties()->MaxLength = uzunluk;
        else if (t.Uzunluk > 0)
            e->Properties()->MaxLength = t.Uzunluk;
        return e;
    }
    case aeMemo: {
        auto* e = new TvxMemo(Sahip);
        if (buyuk) e->KarakterTipi = ktBuyuk;
        if (auto* p = dynamic_cast<TcxMemoProperties*>(e->Properties())) p->MaxLength = t.Uzunluk;
        return e;
    }
    case aeTarih: {
        auto* e = new TvxDateEdit(Sahip);
        if (t.Bicim) {
            e->Properties()->SistemBiciminiKullan = false;
            e->Properties()->DisplayFormat = Metin(t.Bicim);
        }
        return e;
    }
    case aeTutar: {
        auto* e = new TvxCurrencyEdit(Sahip);
        if (t.Bicim) e->Properties()->DisplayFormat = Metin(t.Bicim);
        return e;
    }
    case aeTamSayi:
        return new TvxSpinEdit(Sahip);
    case aeSecim: {
        auto* e = new TvxImageComboBox(Sahip);
        for (const QString& s : Metin(t.Secenekler).split(u';', Qt::SkipEmptyParts)) {
            const int i = int(s.indexOf(u'='));
            const QString deger = s.left(i).trimmed();
            bool sayi = false;
            const int n = deger.toInt(&sayi);
            e->Properties()->Add(s.mid(i + 1), sayi ? Variant(n) : Variant(deger));
        }
        return e;
    }
    case aeResim: {
        auto* e = new TvxImage(Sahip);
        e->setMinimumSize(160, 180);
        return e;
    }
    case aeOnay:
        return new TvxCheckBox(Sahip);
    case aeMaske: {
        auto* e = new TvxMaskEdit(Sahip);
        if (buyuk) e->KarakterTipi = ktBuyuk;
        e->Properties()->MaxLength = uzunluk;
        return e;
    }
    case aeListe: {
        auto* e = new TvxComboBox(Sahip);
        if (buyuk) e->Properties()->KarakterTipi = ktBuyuk;
        if (uzunluk > 0) e->Properties()->MaxLength = uzunluk;
        e->Properties()->Items = Metin(t.Secenekler).split(u';', Qt::SkipEmptyParts);
        return e;
    }
    case aeKod: {
        auto* e = new KodGirisi::TvxKodEdit(Sahip);
        if (buyuk) e->KarakterTipi = ktBuyuk;
        if (uzunluk > 0) e->Properties()->MaxLength = uzunluk;
        return e;
    }
    case aeButon: {
        auto* e = new TvxButtonEdit(Sahip);
        if (buyuk) e->KarakterTipi = ktBuyuk;
        if (uzunluk > 0) e->Properties()->MaxLength = uzunluk;
        return e;
    }
    }
    return new TvxTextEdit(Sahip);
}

} // namespace

namespace {

// An editor's value as its kind keeps it in a record; Bos tells an empty editor.
Variant KayitDegeri(const TKurulanAlan& a, bool& Bos) {
    const Variant v = a.Editor->EditValue();
    Bos = v.isNullOrEmpty();
    switch (a.Tanim->Tur) {
    case aeTarih:
        return Variant(Bos ? TDateTime() : v.toDateTime());
    case aeOnay:
        return Variant(!Bos && v.toBool());
    case aeTutar:
        if (a.Tanim->Bayraklar & abOndalik) return Variant(Bos ? 0.0 : v.toDouble());
        return Variant(Bos ? Currency() : v.toCurrency());
    case aeTamSayi:
        return Variant(Bos ? 0 : v.toInt());
    case aeSecim:
    case aeResim:
        return v;
    default:
        Bos = Bos || Donusumler::VarMetin(v).isEmpty();
        return Variant(Donusumler::VarMetin(v));
    }
}

// A record's value as the editor of its kind shows it.
Variant EditorDegeri(const TKurulanAlan& a, const Variant& v) {
    switch (a.Tanim->Tur) {
    case aeTarih:
        return v.isNullOrEmpty() || v.toDateTime().isEmpty() ? Variant::null() : Variant(v.toDateTime());
    case aeOnay:
        return Variant(!v.isNullOrEmpty() && v.toBool());
    case aeTutar:
        return v.isNullOrEmpty() ? Variant(Currency()) : v;
    case aeTamSayi:
        return Variant(v.isNullOrEmpty() ? 0 : v.toInt());
    case aeSecim:
    case aeResim:
        return v.isNullOrEmpty() ? Variant::null() : v;
    default:
        return v.isNullOrEmpty() ? Variant(QString()) : v;
    }
}

} // namespace

Variant TKartDegerleri::Deger(const QString& Alan) const {
    return fDegerler.value(Alan.toUpper());
}

void TKartDegerleri::Yaz(const QString& Alan, const Variant& Deger) {
    const QString a = Alan.toUpper();
    fDegerler.insert(a, Deger);
    if (Deger.isNullOrEmpty())
        fBoslar.insert(a);
    else
        fBoslar.remove(a);
}

bool TKartDegerleri::Bos(const QString& Alan) const {
    const QString a = Alan.toUpper();
    return fBoslar.contains(a) || !fDegerler.contains(a);
}

QString TKartDegerleri::Metin(const QString& Alan) const {
    return Bos(Alan) ? QString() : Donusumler::VarMetin(Deger(Alan));
}

Currency TKartDegerleri::Para(const QString& Alan) const {
    return Bos(Alan) ? Currency() : Deger(Alan).toCurrency();
}

double TKartDegerleri::Ondalik(const QString& Alan) const {
    return Bos(Alan) ? 0.0 : Deger(Alan).toDouble();
}

int TKartDegerleri::TamSayi(const QString& Alan, int BosIse) const {
    return Bos(Alan) ? BosIse : Deger(Alan).toInt();
}

TDateTime TKartDegerleri::Tarih(const QString& Alan) const {
    return Bos(Alan) ? TDateTime() : Deger(Alan).toDateTime();
}

bool TKartDegerleri::Mantiksal(const QString& Alan) const {
    return !Bos(Alan) && Deger(Alan).toBool();
}

bool EditorBos(const TcxCustomEdit* Editor) {
    if (!Editor) return true;
    const Variant v = Editor->EditModified() ? Variant(Editor->EditText()) : Editor->EditValue();
    return v.isNullOrEmpty() || Donusumler::VarMetin(v).trimmed().isEmpty();
}

void TAlanlar::Kur(std::span<const TAlanTanimi> Tanimlar, TvxBazVeriBaglantisi& Link,
                   TdxLayoutControl& Layout, const QString& EditorOnEki) {
    // The link's own design, else the program's (which the link follows too, so a card made once
    // outlives the main window that held the design).
    VeriTasarimi::TVeriTAsarimi* tasarim =
        Link.VeriTasarimi() ? Link.VeriTasarimi() : VeriTasarimi::VarsayilanVeriTasarimi;
    Layout.BeginUpdate();
    TdxLayoutGroup* sayfalar = nullptr;
    QList<QPair<QString, TdxLayoutGroup*>> sayfaGruplari;
    for (const TAlanTanimi& t : Tanimlar) {
        const QString alan = QString::fromLatin1(t.Alan);
        const VeriTasarimi::TFirebirdFieldDef* f = tasarim ? tasarim->AlanBul(Link.TabloAdi, alan) : nullptr;
        if (tasarim && tasarim->Tablolar().Count() > 0 && !f)
            throw Exception(QStringLiteral("Alan tanımı veritabanı tasarımında yok: ") + Link.TabloAdi +
                            u'.' + alan);

        // The page, then the group inside it, each made the first time it is named.
        TdxLayoutGroup* kap = Layout.Items();
        if (t.Sayfa) {
            if (!sayfalar) sayfalar = kap->CreateGroup(QString(), ldTabbed);
            const QString sayfa = Metin(t.Sayfa);
            TdxLayoutGroup* s = nullptr;
            for (const auto& [ad, g] : sayfaGruplari)
                if (ad == sayfa) s = g;
            if (!s) {
                s = sayfalar->CreateGroup(sayfa);
                s->SetShowBorder(false);
                sayfaGruplari.append({sayfa, s});
            }
            kap = s;
        }
        const QString grup = Metin(t.Grup);
        if (!grup.isEmpty()) {
            const QString anahtar = Metin(t.Sayfa) + u'\x1f' + grup;
            TdxLayoutGroup* g = nullptr;
            for (const auto& [ad, gr] : fGruplar)
                if (ad == anahtar) g = gr;
            if (!g) {
                g = kap->CreateGroup(grup);
                g->SetName(QStringLiteral("lg") + QString(grup).remove(u' '));
                fGruplar.append({anahtar, g});
            }
            kap = g;
        }

        TcxCustomEdit* e = EditorYap(t, f, &Layout);
        e->setObjectName(t.EditorAdi ? QString::fromLatin1(t.EditorAdi) : EditorOnEki + alan);
        if (t.Bayraklar & abSaltOkunur)
            e->SetReadOnly(true);
        else
            e->SetReadOnly(false); // applies the length set above

        QString baslik = t.Baslik ? Metin(t.Baslik) : (f && !f->Etiket.isEmpty() ? f->Etiket : alan);
        TdxLayoutItem* oge = kap->CreateItem(baslik, e);
        oge->SetName(QStringLiteral("li") + alan);
        if (t.Tur == aeResim || t.Tur == aeMemo) oge->CaptionOptions.AlignVert = Qt::AlignTop;
        if (t.Tur == aeResim) {
            oge->AlignHorz = ahLeft;
            oge->CaptionOptions.Visible = !baslik.isEmpty();
            oge->Update();
        }
        if ((t.Bayraklar & abYanina) && !fAlanlar.isEmpty()) {
            TdxLayoutItem* onceki = fAlanlar.last().Oge;
            TdxLayoutGroup* ust = onceki->Parent();
            if (ust == kap) {
                // A line of its own for the field before and this one.
                TdxLayoutGroup* satir = kap->CreateGroup(QString(), ldHorizontal);
                satir->SetShowBorder(false);
                satir->MoveTo(kap, onceki->Index());
                onceki->MoveTo(satir, 0);
                oge->MoveTo(satir, 1);
            } else if (ust && ust->Parent() == kap) {
                oge->MoveTo(ust, ust->Count()); // the line made for the fields before
            }
        }

        TvxBaglanti* b = EditorBaglantisi(e);
        b->AlanAdi = alan;
        if (t.Bayraklar & abBenzersiz) b->Ozellikler.include(vboBenzersiz);
        b->SetVeriBaglantisi(&Link);

        TKurulanAlan k;
        k.Tanim = &t;
        k.Editor = e;
        k.Oge = oge;
        k.Baglanti = b;
        k.Baslik = YalinBaslik(baslik);
        // A required column of the design is required on the screen too (its key aside).
        if (f && f->Required && !f->PrimaryKey && !(t.Bayraklar & abSaltOkunur)) k.Zorunlu = true;
        if (t.Bayraklar & abZorunlu) k.Zorunlu = true;
        fAlanlar.append(k);
    }
    Layout.EndUpdate();
}

void TAlanlar::Kur(std::span<const TAlanTanimi> Tanimlar, TdxLayoutGroup& Grup, QWidget* Sahip) {
    for (const TAlanTanimi& t : Tanimlar) {
        TcxCustomEdit* e = EditorYap(t, nullptr, Sahip);
        e->setObjectName(QString::fromLatin1(t.EditorAdi ? t.EditorAdi : t.Alan));
        e->SetReadOnly(t.Bayraklar & abSaltOkunur); // applies the length too
        const QString baslik = Metin(t.Baslik);
        TKurulanAlan k;
        k.Tanim = &t;
        k.Editor = e;
        k.Baslik = YalinBaslik(baslik);
        k.Zorunlu = t.Bayraklar & abZorunlu;
        if (t.Bayraklar & abAdEtiketi) {
            // The code and its name on a line of their own.
            TdxLayoutGroup* satir = &Grup;
            if (Grup.LayoutDirection() != ldHorizontal) {
                satir = Grup.CreateGroup(QString(), ldHorizontal);
                satir->SetShowBorder(false);
            }
            k.Oge = satir->CreateItem(baslik, e);
            k.Etiket = new TcxLabel(Sahip);
            if (t.EtiketAdi) k.Etiket->setObjectName(QString::fromLatin1(t.EtiketAdi));
            satir->CreateItem(QString(), k.Etiket);
        } else {
            k.Oge = Grup.CreateItem(baslik, e);
        }
        fAlanlar.append(k);
    }
}

const TKurulanAlan* TAlanlar::Bul(const QString& Alan) const {
    for (const TKurulanAlan& a : fAlanlar)
        if (QString::fromLatin1(a.Tanim->Alan).compare(Alan, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

TcxCustomEdit* TAlanlar::Editor(const QString& Alan) const {
    const TKurulanAlan* a = Bul(Alan);
    return a ? a->Editor : nullptr;
}

TdxLayoutItem* TAlanlar::Oge(const QString& Alan) const {
    const TKurulanAlan* a = Bul(Alan);
    return a ? a->Oge : nullptr;
}

TdxLayoutGroup* TAlanlar::Grup(const QString& Baslik) const {
    for (const auto& [ad, g] : fGruplar)
        if (ad.section(u'\x1f', 1) == Baslik) return g;
    return nullptr;
}

TKartDegerleri TAlanlar::Degerler() const {
    TKartDegerleri d;
    for (const TKurulanAlan& a : fAlanlar) {
        if (a.Editor->EditModified()) a.Editor->PostEditValue();
        bool bos = false;
        const Variant v = KayitDegeri(a, bos);
        d.Yaz(QString::fromLatin1(a.Tanim->Alan), bos ? Variant::null() : v);
    }
    return d;
}

void TAlanlar::DegerleriVer(const std::function<void(const QString&, const Variant&)>& Yaz) const {
    for (const TKurulanAlan& a : fAlanlar) {
        if (a.Editor->EditModified()) a.Editor->PostEditValue();
        bool bos = false;
        Yaz(QString::fromLatin1(a.Tanim->Alan), KayitDegeri(a, bos));
    }
}

void TAlanlar::DegerleriAl(const std::function<Variant(const QString&)>& Oku) const {
    for (const TKurulanAlan& a : fAlanlar) {
        a.Editor->LockChangeEvents(true);
        a.Editor->SetEditValue(EditorDegeri(a, Oku(QString::fromLatin1(a.Tanim->Alan))));
        a.Editor->LockChangeEvents(false, false);
    }
}

bool TAlanlar::ZorunlulariDenetle() const {
    bool tamam = true;
    for (const TKurulanAlan& a : fAlanlar)
        if (a.Zorunlu && EditorBos(a.Editor)) Kitaplik::EksikBilgiUyarisi(a.Baslik, a.Editor, tamam);
    return tamam;
}

} // namespace MurvaExpress
