#include "widgets/Picture.h"

void TPicture::setGraphic(std::unique_ptr<TGraphic> graphic)
{
    m_graphic = std::move(graphic);
    changed();
}

void TPicture::changed()
{
    if (onChange)
        onChange();
}
