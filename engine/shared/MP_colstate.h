#pragma once
// The start of an operator's band state, shared by the colour and mask
// operators: the process-wide state cleared to its defaults and given the
// picture's size before the operator fills in its own fields.

template <typename State> State &MP_freshState(State &st, int width, int height)
{
    st = State{};
    st.width = width;
    st.height = height;
    return st;
}
