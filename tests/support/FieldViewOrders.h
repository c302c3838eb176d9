#pragma once
// Showing a value in a field view given the window's fields in shuffled
// orders: each value shown reads back field for field, whatever the order
// (no field's write may change another's) and whatever was shown before.

#include "shell/FieldView.h"

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

template <class Value>
void ExpectShownFieldForFieldInAnyOrder(std::vector<field_view::Field> fields, typename FieldView<Value>::Kind kind,
                                        std::initializer_list<const Value*> values,
                                        std::function<void(const Value&)> lists = {})
{
    using View = FieldView<Value>;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::shuffle(fields.begin(), fields.end(), std::mt19937(seed));
        QObject owner;
        View view(owner, fields, kind, [] { return nullptr; }, [](const Value&) {}, lists);
        for (const Value* value : values) {
            view.Show(*value);
            for (const auto& [name, control] : fields)
                EXPECT_EQ(field_view::ControlText(*control).toStdString(), kind.text(*value, name))
                    << name << " seed " << seed;
        }
    }
}
