#pragma once

#include "widgets/Graphic.h"

#include <functional>
#include <memory>

// What an image control shows: one graphic (a TJPEGImage or a TBitmap) or none.
class TPicture {
public:
    TGraphic* graphic() const { return m_graphic.get(); }
    // Replaces the graphic; the old one is freed.
    void setGraphic(std::unique_ptr<TGraphic> graphic);
    // Makes a new graphic of type T, empty, in place of the old one, and returns it.
    template <class T> T& replaceWith()
    {
        auto fresh = std::make_unique<T>();
        T& ref = *fresh;
        setGraphic(std::move(fresh));
        return ref;
    }
    int width() const { return m_graphic ? m_graphic->width() : 0; }
    int height() const { return m_graphic ? m_graphic->height() : 0; }
    void changed(); // tells the image that the graphic's content changed

    std::function<void()> onChange;

private:
    std::unique_ptr<TGraphic> m_graphic;
};
