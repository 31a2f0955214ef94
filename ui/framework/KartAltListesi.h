#pragma once
// A child table shown in a grid on a card (an account's addresses, its contacts): the rows live in
// the card's record until the card is saved, and the list's toolbar adds, edits and deletes them
// through the row's own dialog. A card declares each list once: its grid, its rows, the row's
// cells, its dialog and its delete question.
#include "platform/types/Variant.h"
#include "platform/ui/LayoutControl.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class TcxGridTableView;

namespace MurvaExpress {

// What the template below needs of its rows, by index; the logic is written once here.
class TAltListeTabani {
public:
    explicit TAltListeTabani(TcxGridTableView* Grid) : fGrid(Grid) {}
    virtual ~TAltListeTabani() = default;
    TcxGridTableView* Grid() const { return fGrid; }

    // The grid again from the rows (column 0 is left to the row number).
    void Doldur();
    // A new row through the dialog; edit and delete the focused one (delete after "Evet" to its
    // question under "SİLİNECEKTİR"). False when nothing changed.
    bool Ekle();
    bool Duzenle();
    bool Sil();
    // The list in a group of the page, under a toolbar of its label and the three commands
    // (buttons "btn" + DugmeOnEki + "Ekle" / "Duzenle" / "Sil" with the captions given).
    void Yerlestir(TdxLayoutGroup* Sayfa, const QString& Baslik, const QString& AracAdi,
                   const std::array<QString, 3>& Basliklar, const QString& DugmeOnEki);

protected:
    virtual int Sayi() const = 0;
    virtual QList<Variant> Hucreler(int Satir) const = 0;
    virtual bool YeniDuzenle() = 0;           // appends the row when the dialog was saved
    virtual bool SatirDuzenle(int Satir) = 0; // replaces the row when the dialog was saved
    virtual QString SilmeSorusu(int Satir) const = 0;
    virtual void SatirSil(int Satir) = 0;
    // After a fill: what the grid needs again (display formats).
    std::function<void(TcxGridTableView*)> Doldurulunca;

private:
    int Odak() const;
    TcxGridTableView* fGrid;
};

template <class T> class TAltListe final : public TAltListeTabani {
public:
    struct TTanim {
        // The row's cells, from column 1 on.
        std::function<QList<Variant>(const T&)> Hucreler;
        // The row's dialog on Satir (an empty row when Yeni); false when the user cancelled.
        std::function<bool(T& Satir, bool Yeni)> Duzenle;
        std::function<QString(const T&)> SilmeSorusu;
        std::function<void(TcxGridTableView*)> Doldurulunca = nullptr;
    };
    TAltListe(TcxGridTableView* Grid, std::vector<T>& Satirlar, TTanim Tanim)
        : TAltListeTabani(Grid), fSatirlar(Satirlar), fTanim(std::move(Tanim)) {
        Doldurulunca = fTanim.Doldurulunca;
    }

protected:
    int Sayi() const override { return int(fSatirlar.size()); }
    QList<Variant> Hucreler(int Satir) const override { return fTanim.Hucreler(fSatirlar[size_t(Satir)]); }
    bool YeniDuzenle() override {
        T yeni{};
        if (!fTanim.Duzenle(yeni, true)) return false;
        fSatirlar.push_back(std::move(yeni));
        return true;
    }
    bool SatirDuzenle(int Satir) override {
        T s = fSatirlar[size_t(Satir)];
        if (!fTanim.Duzenle(s, false)) return false;
        fSatirlar[size_t(Satir)] = std::move(s);
        return true;
    }
    QString SilmeSorusu(int Satir) const override { return fTanim.SilmeSorusu(fSatirlar[size_t(Satir)]); }
    void SatirSil(int Satir) override { fSatirlar.erase(fSatirlar.begin() + Satir); }

private:
    std::vector<T>& fSatirlar;
    TTanim fTanim;
};

} // namespace MurvaExpress
