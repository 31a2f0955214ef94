#pragma once
// The main window's keys: the module menus on Ctrl+letter, Esc (give up an edit, then go back), the
// hidden support keys, the command keys of modal forms, the field masks, the journal view's pages
// and the screenshot. It watches every key of the program from the application's event filter.
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;
class TAna;

// What Esc does on a screen.
enum TESCDavranisSekli { escNormal, escOncekiEkranaDon, escGerialveOncekiEkranaDon };

class TAnaKlavye final : public QObject {
public:
    explicit TAnaKlavye(TAna& Ana) : fAna(Ana) {}

    bool ModalFormTusuIsle(QWidget* Form, int Tus, Qt::KeyboardModifiers Shift);
    // The command keys of the session's key table on their actions.
    void KisayolTuslariniAyarla();
    void EscBasildi();
    void KapatKomutu(); // "Kapat": back to the screen shown before
    void OdakDegisti(QWidget* Eski, QWidget* Yeni);
    // The mask of the focused field by the code its name ends in ("_TF", "_TC", "_VN").
    void AlanMaskeleriniAyarla();
    // Ctrl+Alt+Backspace: the journal-view screen's next page (after the last, the first).
    void YevmiyeSayfasiniIlerlet();
    bool BaskiSekmesiAcik() const; // the application menu shows its print tab

    static QString EkranGoruntusuDosyaAdi(const QString& ProgramAdi, const QString& Baslik);
    QImage EkranGoruntusuAl() const;
    void EkranGoruntusuKaydet();
    // The save dialog of the screenshot (tests replace it): the suggested name in, the chosen out.
    std::function<QString(const QString&)> GoruntuDosyasiSor;

    // The hidden keys' screens (the SQL console, the monitor); built by their subsystems, reached
    // only with the rights of their screens.
    std::function<void()> SQLKonsoluGoster, SQLMonitoruGoster;

    TESCDavranisSekli ESCDavranisSekli = escGerialveOncekiEkranaDon;
    QString AktifKontrolGirisDegeri;
    bool AlandaDuzenlemeYapiliyor = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool GizliTus(QKeyEvent* e);
    bool EscYetkisi(const QString& Ekran) const;

    TAna& fAna;
    bool fEscIletiliyor = false; // Esc on its way to the focused control
};
