#pragma once
// The web tab's browser: one page view on Qt WebEngine, built as a module of its own
// (libkavlor-web.so, modules/tools/screens/web) that the tab loads when it first shows a page; the
// program is not linked to the browser engine.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// What the page tells the tab. Unset members are not called.
struct TTarayiciOlaylari {
    // A navigation is about to start (the target address); a page cannot refuse it here.
    std::function<void(const QUrl&)> GezintiBasliyor;
    // The navigation reached its address (the page's address changed).
    std::function<void(const QUrl&)> GezintiTamamlandi;
    // The page's document finished loading (false: it failed or was stopped).
    std::function<void(bool)> BelgeTamamlandi;
    std::function<void()> YuklemeBasladi;
    // The loading progress, 0 to 100.
    std::function<void(int)> Ilerleme;
    // Back or forward became possible or impossible.
    std::function<void()> GecmisDegisti;
    // The status text (the address under the mouse); empty clears it.
    std::function<void(const QString&)> DurumMetni;
    // The page asked to close its window (the tab refuses: nothing is closed).
    std::function<void()> PencereKapatmaIstegi;
};

class TInternetTarayicisi {
public:
    virtual ~TInternetTarayicisi() = default;
    virtual QWidget* Widget() = 0;
    // A GET, or a POST when PostVerisi is not empty; the headers go with the request.
    virtual void Git(const QUrl& Adres, const QByteArray& PostVerisi,
                     const QList<QPair<QByteArray, QByteArray>>& Basliklar) = 0;
    virtual void Geri() = 0;
    virtual void Ileri() = 0;
    virtual void Durdur() = 0;
    virtual void Yenile() = 0;
    virtual bool GeriOlabilir() const = 0;
    virtual bool IleriOlabilir() const = 0;
    virtual QUrl Adres() const = 0;
    virtual QString Baslik() const = 0;
    // The page's visible text, handed to Sonuc when the page has given it.
    virtual void SayfaMetni(std::function<void(const QString&)> Sonuc) = 0;
    // The print preview of the page (modal); printing from it prints the page.
    virtual void BaskiOnizleme() = 0;
    // Prints the page into a PDF file as the printer gets it; returns when it is written.
    virtual bool PdfeBas(const QString& Dosya) = 0;
};

// The module's one entry: a browser made as a child of Parent.
extern "C" TInternetTarayicisi* KavlorWebMake(QWidget* Parent, TTarayiciOlaylari Olaylar);
